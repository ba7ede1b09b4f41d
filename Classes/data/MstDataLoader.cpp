#include "Classes/data/MstDataLoader.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/MstIndexCache.h"
#include "Classes/data/text/EncryptedTextFile.h"
#include "Classes/net/KeyTable.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCFileUtils.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::uint32_t kMstDataLoaderCacheMagic = 0xC7A40000u;
constexpr std::uint32_t kMstDataLoaderCacheTrailer = 0x0000C7A4u;

std::string mstDataLoaderWritablePath(const std::string& name)
{
    std::string folder = engine::CCFileUtils::sharedFileUtils()->getWritablePath();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + name;
}

bool mstDataLoaderFileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

int MstDataLoader::load()
{
    DataMstManager* manager = DataMstManager::shared();
    const std::string path = manager->getLocalMstPath(getMstKey());
    if (path.empty()) return 1;
    const int result = loadFile(path);
    if (result != 0) manager->deleteCurrentMstFiles(getMstKey());
    return result;
}

void MstDataLoader::clearCache() {}

bool MstDataLoader::isLoadedAtStart()
{
    return true;
}

bool MstDataLoader::isLocalizedText()
{
    return false;
}

int MstDataLoader::loadFile(const std::string& path)
{
    if (usesBinaryCache() && loadCache()) return 0;
    std::string text;
    if (!readWholeFile(path, text)) return 1;
    clearData();
    std::uint32_t offset = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end == start) {
            offset += 1;
        } else {
            const int result = parseLine(text.substr(start, end - start), offset);
            if (result != 0) return result;
            offset += static_cast<std::uint32_t>(end - start + 1);
        }
        start = end + 1;
    }
    onLoaded();
    if (usesBinaryCache()) saveCache();
    return 0;
}

int MstDataLoader::parseLine(const std::string& line, std::uint32_t offset)
{
    (void)offset;
    picojson::value row;
    if (!decryptJsonObject(line, getDecodeKey(), row)) return 2;
    readRecord(row.get<picojson::object>());
    return 0;
}

void MstDataLoader::clearData() {}

void MstDataLoader::onLoaded() {}

bool MstDataLoader::usesBinaryCache()
{
    return false;
}

bool MstDataLoader::readCache(std::istream& in)
{
    (void)in;
    return false;
}

void MstDataLoader::writeCache(std::ostream& out)
{
    (void)out;
}

int MstDataLoader::getVersion()
{
    return version;
}

void MstDataLoader::setVersion(int newVersion)
{
    version = newVersion;
}

std::string MstDataLoader::getCacheFileName()
{
    return std::string(getFileName()) + ".i";
}

bool MstDataLoader::loadCache()
{
    const std::string name = getCacheFileName();
    if (!isPlainMstFileName(name)) return false;
    const std::string path = mstDataLoaderWritablePath(name);
    if (!mstDataLoaderFileExists(path)) return false;
    bool ok = false;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        // The table's indexes are emptied before anything is read, so a refused cache leaves
        // nothing half-restored behind.
        clearData();
        std::uint32_t magic = 0, storedVersion = 0, trailer = 0;
        ok = readMstU32(in, magic) && magic == kMstDataLoaderCacheMagic &&
             readMstU32(in, storedVersion) && storedVersion == static_cast<std::uint32_t>(getVersion()) &&
             readCache(in) && readMstU32(in, trailer) && trailer == kMstDataLoaderCacheTrailer;
    }
    if (!ok) {
        LogSink::write("MstDataLoader: index cache " + name + " refused; reading the master file again");
        removeFile(path);
        // Nothing of a refused cache stays behind, even when the master file cannot be read
        // either.
        clearData();
        return false;
    }
    onLoaded();
    return true;
}

void MstDataLoader::saveCache()
{
    const std::string name = getCacheFileName();
    if (!isPlainMstFileName(name)) return;
    const std::string path = mstDataLoaderWritablePath(name);
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        writeMstU32(out, kMstDataLoaderCacheMagic);
        writeMstU32(out, static_cast<std::uint32_t>(getVersion()));
        writeCache(out);
        writeMstU32(out, kMstDataLoaderCacheTrailer);
        out.flush();
        if (!out) {
            // Also a table too large for the 16-bit counts: a cache of an earlier version
            // must not stay behind either.
            LogSink::write("MstDataLoader: could not write index cache " + name);
            out.close();
            removeFile(temporary);
            if (mstDataLoaderFileExists(path)) removeFile(path);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) removeFile(temporary);
}

std::string MstDataLoader::makeMstFileName(const std::string& fileName, int version)
{
    return "Ver" + std::to_string(version) + "_" + fileName + ".dat";
}

bool MstDataLoader::readWholeFile(const std::string& path, std::string& text)
{
    text.clear();
    std::vector<unsigned char> bytes;
    if (engine::CCFileUtils::sharedFileUtils()->readFileData(path.c_str(), bytes) != engine::platform::ReadStatus::Ok)
        return false;
    if (bytes.empty()) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool MstDataLoader::deleteVersionFiles(int version, const std::string& fileName)
{
    if (!isPlainMstFileName(fileName)) {
        LogSink::write("MstDataLoader: refused to delete files of an unusable file name");
        return false;
    }
    const std::string versioned = mstDataLoaderWritablePath(makeMstFileName(fileName, version));
    const bool existed = mstDataLoaderFileExists(versioned);
    if (existed) removeFile(versioned);
    const std::string cache = mstDataLoaderWritablePath(fileName + ".i");
    if (mstDataLoaderFileExists(cache)) removeFile(cache);
    return existed;
}

bool decryptJsonObject(const std::string& line, const char* decodeKeyName, picojson::value& out)
{
    std::string plain;
    if (decodeKeyName == nullptr || !KeyTable::decryptText(KeyRole::File, decodeKeyName, line.c_str(), plain))
        return false;
    if (!parseMstJson(plain, decodeKeyName, out)) return false;
    return out.is<picojson::object>();
}

bool parseMstJson(const std::string& text, const char* label, picojson::value& out)
{
    return parseMstJson(text.data(), text.data() + text.size(), label, out);
}

bool parseMstJson(const char* begin, const char* end, const char* label, picojson::value& out)
{
    std::string error;
    const char* stop = begin;
    try {
        stop = picojson::parse(out, begin, end, &error);
    } catch (const std::overflow_error&) {
        // The reader throws for a number beyond the range of a double (1e999): a refused text,
        // not the end of the process.
        error = "number out of range";
    }
    if (error.empty()) {
        while (stop != end && std::isspace(static_cast<unsigned char>(*stop))) ++stop;
        if (stop == end) return true;
    }
    std::ostringstream line;
    line << "master data: unreadable JSON in " << (label ? label : "?") << " at byte " << (stop - begin) << " of "
         << (end - begin);
    LogSink::write(line.str());
    out = picojson::value();
    return false;
}

int readMstFile(const std::string& name, const char* decodeKeyName, std::string& text, bool fromBundle, bool decrypt)
{
    text.clear();
    if (!isPlainMstFileName(name)) return 1;
    const std::string writable = mstDataLoaderWritablePath(name);
    // A read from the writable directory finds a missing file (or a folder) out by itself; only
    // a read from the resources asks first whether the device holds the file.
    if (fromBundle && !mstDataLoaderFileExists(writable)) return 1;
    const std::string path =
        fromBundle ? engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(name.c_str()) : writable;
    std::vector<unsigned char> bytes;
    if (engine::CCFileUtils::sharedFileUtils()->readFileData(path.c_str(), bytes) != engine::platform::ReadStatus::Ok)
        return 1;
    // An empty file holds an empty table.
    const char* const data = reinterpret_cast<const char*>(bytes.data());
    if (!decrypt) {
        text.assign(data, bytes.size());
        return 0;
    }
    return decryptTextLines(data, bytes.size(), decodeKeyName, text) ? 0 : 2;
}

bool isPlainMstFileName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}
