#include "Classes/data/files/CriFileLoader.h"

#include "Classes/data/files/FilePaths.h"

#include "Classes/data/MstRuleOperations.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/CriFsBind.h"
#include "Classes/data/files/TextureLoader.h"
#include "Classes/util/FileAccess.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/debug/UserDebugInfo.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCString.h"
#include "engine/platform/PlatformPlist.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"

#include <climits>
#include <cstring>
#include <vector>

namespace {

// A process-wide dictionary, made on first use and kept for the process.
engine::CCDictionary* criFileLoaderKeptDictionary(engine::CCDictionary*& slot)
{
    if (slot == nullptr) {
        slot = engine::CCDictionary::create();
        slot->retain();
    }
    return slot;
}

// Sheets already read, by the name they were read under: name -> parsed dictionary.
engine::CCDictionary* criFileLoaderPlists()
{
    static engine::CCDictionary* plists = nullptr;
    return criFileLoaderKeptDictionary(plists);
}

// Line tables by path.
engine::CCDictionary* criFileLoaderCsvTables()
{
    static engine::CCDictionary* tables = nullptr;
    return criFileLoaderKeptDictionary(tables);
}

int criFileLoaderDescramble(void* object, unsigned char* data, std::uint64_t size)
{
    auto* name = static_cast<engine::CCString*>(object);
    // The callback releases the name it is given; the loader keeps its own reference so that a
    // load ending before the callback ran leaks nothing.
    name->retain();
    return descrambleLoadedFile(name, data, static_cast<std::size_t>(size));
}

std::string criFileLoaderHdName(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    return path.substr(0, dot) + "_HD" + path.substr(dot);
}

// A file of the disk in a new buffer with `extra` zero bytes after it; null when unreadable.
unsigned char* criFileLoaderReadDisk(const std::string& path, std::size_t extra, std::size_t* size)
{
    std::vector<unsigned char> bytes;
    if (engine::CCFileUtils::sharedFileUtils()->readFileData(path.c_str(), bytes) != engine::platform::ReadStatus::Ok)
        return nullptr;
    auto* buffer = new unsigned char[bytes.size() + extra]();
    if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
    if (size != nullptr) *size = bytes.size();
    return buffer;
}

}  // namespace

CriFileLoader::CriFileLoader() { m_binder = crifs::createBinder(); }

CriFileLoader::~CriFileLoader() { finalize(); }

void CriFileLoader::freeBuffer(const void* buffer) { delete[] static_cast<const unsigned char*>(buffer); }

void CriFileLoader::unbindAll()
{
    for (const auto& [path, id] : m_binds)
        if (id != 0) crifs::unbind(id);
    m_binds.clear();
}

void CriFileLoader::releaseLoaders()
{
    while (!m_loaders.empty()) {
        const crifs::LoaderHn loader = m_loaders.back();
        while (crifs::getLoaderStatus(loader) == crifs::LoaderStatus::Loading) executeFileSystem();
        crifs::destroyLoader(loader);
        m_loaders.pop_back();
    }
}

void CriFileLoader::finalize()
{
    releaseLoaders();
    unbindAll();
    if (m_binder != 0) crifs::destroyBinder(m_binder);
    m_binder = 0;
}

bool CriFileLoader::exists(const std::string& path) { return crifs::findFile(m_binder, path, nullptr); }

std::int64_t CriFileLoader::getFileSize(const std::string& path)
{
    if (const crifs::GroupFileInfo* held = findInMemory(path)) return static_cast<std::int64_t>(held->size);
    std::int64_t size = -1;
    if (!crifs::getFileSize(m_binder, path, &size)) return -1;
    return size;
}

std::string CriFileLoader::resolveHdPath(const std::string& path)
{
    if (!ResourceLocale::isHD()) return path;
    const std::string hd = criFileLoaderHdName(path);
    return !hd.empty() && exists(hd) ? hd : path;
}

unsigned char* CriFileLoader::readLooseDebugFile(const std::string& path, std::size_t* size, std::size_t extra)
{
#ifndef NDEBUG
    if (!UserDebugInfo::shared()->getPreferLooseFiles()) return nullptr;
    const std::string name = getFileBaseName(path);
    if (!isPlainWritableName(name)) return nullptr;
    return criFileLoaderReadDisk(getWritableFilePath("debug/" + name), extra, size);
#else
    (void)path;
    (void)size;
    (void)extra;
    return nullptr;
#endif
}

unsigned char* CriFileLoader::copyFromMemory(const crifs::GroupFileInfo& file, std::size_t* size, std::size_t extra)
{
    const auto length = static_cast<std::size_t>(file.size);
    auto* buffer = new unsigned char[length + extra]();
    if (length != 0) std::memcpy(buffer, file.data, length);
    if (!file.userString.empty()) {
        engine::CCString* name = engine::CCString::create(getFileBaseName(file.path));
        // Taken by the unscrambling, as the kit's load callback takes its own reference.
        name->retain();
        if (descrambleLoadedFile(name, buffer, length) != 0) {
            delete[] buffer;
            LogSink::write("CriFileLoader: " + file.path + " could not be read");
            return nullptr;
        }
    }
    if (size != nullptr) *size = length;
    return buffer;
}

unsigned char* CriFileLoader::readFromArchives(const std::string& path, std::size_t* size, std::size_t extra, bool keep)
{
    if (const crifs::GroupFileInfo* held = findInMemory(path)) return copyFromMemory(*held, size, extra);
    crifs::ContentsInfo info;
    if (!crifs::findFile(m_binder, path, &info)) return nullptr;
    const crifs::LoaderHn loader = crifs::createLoader(m_binder);
    if (loader == 0) {
        LogSink::write("CriFileLoader: no loader left for " + path);
        return nullptr;
    }
    auto* buffer = new unsigned char[info.size + extra]();
    engine::CCString* name = nullptr;
    if (!info.userString.empty()) {
        name = engine::CCString::create(getFileBaseName(path));
        name->retain();
        crifs::setLoadCallback(loader, criFileLoaderDescramble, name);
    }
    bool loaded = crifs::load(loader, path, 0, info.size, buffer);
    while (loaded && crifs::getLoaderStatus(loader) == crifs::LoaderStatus::Loading) executeFileSystem();
    loaded = loaded && crifs::getLoaderStatus(loader) == crifs::LoaderStatus::Complete;
    if (keep)
        m_loaders.push_back(loader);
    else
        crifs::destroyLoader(loader);
    if (name != nullptr) name->release();
    if (!loaded) {
        // Bytes that did not load (or did not unscramble) are never handed out as the file.
        delete[] buffer;
        LogSink::write("CriFileLoader: " + path + " could not be read");
        return nullptr;
    }
    if (size != nullptr) *size = static_cast<std::size_t>(info.size);
    return buffer;
}

unsigned char* CriFileLoader::loadFile(const std::string& path, std::size_t* size)
{
    if (unsigned char* loose = readLooseDebugFile(path, size, 0)) return loose;
    unsigned char* bytes = readFromArchives(path, size, 0, false);
    if (bytes == nullptr) LogSink::crashReportLog(path + " is not found.");
    return bytes;
}

unsigned char* CriFileLoader::loadFileIfExists(const std::string& path, std::size_t* size)
{
    return readFromArchives(path, size, 0, true);
}

unsigned char* CriFileLoader::loadFileKeepingLoader(const std::string& path, std::size_t* size)
{
    return readFromArchives(path, size, 1, true);
}

char* CriFileLoader::loadText(const std::string& path, std::size_t* size)
{
    std::size_t length = 0;
    unsigned char* text = readLooseDebugFile(path, &length, 1);
    if (text == nullptr) {
        text = loadFileKeepingLoader(path, &length);
        releaseLoaders();
    }
    if (text == nullptr) {
        LogSink::crashReportLog(path + " is not found.");
        return nullptr;
    }
    if (path.find("_HD") == std::string::npos) {
        if (size != nullptr) *size = length;
        return reinterpret_cast<char*>(text);
    }
    std::string rewritten(reinterpret_cast<const char*>(text), length);
    freeBuffer(text);
    for (std::size_t at = rewritten.find(".png"); at != std::string::npos; at = rewritten.find(".png", at + 7))
        rewritten.insert(at, "_HD");
    auto* out = new unsigned char[rewritten.size() + 1]();
    std::memcpy(out, rewritten.data(), rewritten.size());
    if (size != nullptr) *size = rewritten.size();
    return reinterpret_cast<char*>(out);
}

engine::CCTexture2D* CriFileLoader::loadTexture(const std::string& path)
{
    const std::string name = resolveHdPath(path);
    engine::CCTextureCache* cache = engine::CCTextureCache::sharedTextureCache();
    if (engine::CCTexture2D* cached = cache->textureForKey(name.c_str())) return cached;
    // The image decoder counts bytes in int: a larger entry is refused before it is read.
    if (getFileSize(name) > static_cast<std::int64_t>(INT_MAX)) {
        LogSink::write("CriFileLoader: " + name + " is too large to be an image");
        return nullptr;
    }
    std::size_t size = 0;
    unsigned char* bytes = loadFile(name, &size);
    if (bytes == nullptr) return nullptr;
    auto* image = new engine::CCImage();
    engine::CCTexture2D* texture = nullptr;
    if (image->initWithImageData(bytes, static_cast<int>(size), engine::CCImage::kFormatUnknown, 0, 0, 8))
        texture = TextureLoader::shared()->addImage(image, name);
    freeBuffer(bytes);
    image->release();
    return texture;
}

void CriFileLoader::bindArchive(const std::string& path, int kind)
{
    if (isBound(path)) return;
    crifs::BindId id = 0;
    const int priority = static_cast<int>(m_binds.size());
    if (!bindWithPriority(m_binder, 0, getFullPath(path), nullptr, 0, &id, kind, priority))
        LogSink::write("CriFileLoader: the kit refused to bind " + path);
    // A refused bind is kept as id 0, so that checkBinds reports it.
    m_binds[path] = id;
}

int CriFileLoader::bindArchives(engine::CCArray* paths)
{
    if (paths == nullptr) return 0;
    for (unsigned int i = 0; i < paths->count(); ++i)
        if (auto* path = dynamic_cast<engine::CCString*>(paths->objectAtIndex(i))) bindArchive(path->m_sString);
    return static_cast<int>(paths->count());
}

bool CriFileLoader::checkBinds()
{
    if (waitForBinds(m_binds)) return true;
    const std::string writable = getWritableDirectory();
    for (auto it = m_binds.begin(); it != m_binds.end();) {
        if (crifs::getBindStatus(it->second) == crifs::BindStatus::Complete) {
            ++it;
            continue;
        }
        const std::string full = getFullPath(it->first);
        if (!writable.empty() && full.compare(0, writable.size(), writable) == 0) {
            const std::size_t slash = full.find_last_of('/');
            deleteFileInDirectory(full.substr(slash + 1), full.substr(0, slash));
        }
        // Dropped, so that a new copy of the archive can be bound under the same path.
        if (it->second != 0) crifs::unbind(it->second);
        it = m_binds.erase(it);
    }
    return false;
}

void CriFileLoader::unbindArchive(const std::string& path)
{
    const auto it = m_binds.find(path);
    if (it == m_binds.end()) return;
    if (it->second != 0) crifs::unbind(it->second);
    m_binds.erase(it);
}

void CriFileLoader::unbindArchives(engine::CCArray* paths)
{
    if (paths == nullptr) return;
    for (unsigned int i = 0; i < paths->count(); ++i)
        if (auto* path = dynamic_cast<engine::CCString*>(paths->objectAtIndex(i))) unbindArchive(path->m_sString);
}

bool CriFileLoader::bindAndCheck(engine::CCArray* paths)
{
    bindArchives(paths);
    return checkBinds();
}

engine::CCArray* CriFileLoader::loadCsvTable(const std::string& path)
{
    engine::CCDictionary* tables = criFileLoaderCsvTables();
    if (auto* cached = dynamic_cast<engine::CCArray*>(tables->objectForKey(path))) return cached;
    std::size_t size = 0;
    char* text = loadText(path, &size);
    engine::CCArray* lines = splitLines(reinterpret_cast<unsigned char*>(text), text == nullptr ? 0 : size);
    // A file that could not be read is not remembered: it may be bound later.
    if (text != nullptr) tables->setObjectForKey(lines, path);
    return lines;
}

engine::CCArray* CriFileLoader::loadCsvTableFromFile(const std::string& fullPath)
{
    engine::CCDictionary* tables = criFileLoaderCsvTables();
    if (auto* cached = dynamic_cast<engine::CCArray*>(tables->objectForKey(fullPath))) return cached;
    std::size_t size = 0;
    unsigned char* buffer = criFileLoaderReadDisk(fullPath, 1, &size);
    if (buffer == nullptr) return splitLines(nullptr, 0);
    engine::CCArray* lines = splitLines(buffer, size);
    tables->setObjectForKey(lines, fullPath);
    return lines;
}

void CriFileLoader::addSpriteFramesWithFile(const std::string& plist, const std::string& png)
{
    addSpriteFrames(plist, loadTexture(png));
}

void CriFileLoader::addSpriteFrames(const std::string& plist, engine::CCTexture2D* texture)
{
    engine::CCDictionary* plists = criFileLoaderPlists();
    std::string chosen = plist;
    if (ResourceLocale::isHD()) {
        const std::string hd = criFileLoaderHdName(plist);
        if (!hd.empty() && (plists->objectForKey(hd) != nullptr || (plists->objectForKey(plist) == nullptr && exists(hd))))
            chosen = hd;
    }
    auto* frames = dynamic_cast<engine::CCDictionary*>(plists->objectForKey(chosen));
    if (frames == nullptr) {
        std::size_t size = 0;
        char* text = loadText(chosen, &size);
        if (text == nullptr) return;
        plist_t node = engine::platform::readPlistData(reinterpret_cast<unsigned char*>(text), size, chosen);
        freeBuffer(text);
        if (node == nullptr) return;
        frames = engine::platform::dictionaryFromPlist(node);
        plist_free(node);
        if (frames == nullptr) return;
        plists->setObjectForKey(frames, chosen);
        frames->release();
    }
    if (texture != nullptr) engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(frames, texture);
}

void CriFileLoader::resetRegisteredPlists() { criFileLoaderPlists()->removeAllObjects(); }

void CriFileLoader::clearCsvTables() { criFileLoaderCsvTables()->removeAllObjects(); }
