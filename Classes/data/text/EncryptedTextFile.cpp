#include "Classes/data/text/EncryptedTextFile.h"

#include "Classes/data/MstDataLoader.h"
#include "Classes/net/KeyTable.h"
#include "engine/CCFileUtils.h"

#include <cstring>
#include <vector>

bool decryptTextFile(const std::string& path, const std::string& decodeKeyName, std::string& out)
{
    return readTextFile(path, decodeKeyName, out) != 2;
}

int readTextFile(const std::string& path, const std::string& decodeKeyName, std::string& out)
{
    out.clear();
    std::vector<unsigned char> bytes;
    if (engine::CCFileUtils::sharedFileUtils()->readFileData(path.c_str(), bytes) != engine::platform::ReadStatus::Ok)
        return 1;
    return decryptTextLines(reinterpret_cast<const char*>(bytes.data()), bytes.size(), decodeKeyName.c_str(), out) ? 0
                                                                                                                    : 2;
}

bool decryptTextLines(const char* data, std::size_t size, const char* decodeKeyName, std::string& out)
{
    out.clear();
    // The clear text is shorter than its Base64 cipher text.
    out.reserve(size);
    std::string cipherLine, plain;
    std::size_t start = 0;
    while (start < size) {
        const void* found = std::memchr(data + start, '\n', size - start);
        const std::size_t end = found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : size;
        if (end > start) {
            cipherLine.assign(data + start, end - start);
            if (decodeKeyName == nullptr ||
                !KeyTable::decryptText(KeyRole::File, decodeKeyName, cipherLine.c_str(), plain)) {
                out.clear();
                return false;
            }
            if (!out.empty()) out += '\n';
            out += plain;
        }
        start = end + 1;
    }
    return true;
}

int loadTextFile(const std::string& name, const std::string& decodeKeyName, std::string& out, bool fromBundle,
                 bool encrypted)
{
    return readMstFile(name, decodeKeyName.c_str(), out, fromBundle, encrypted);
}

std::string cacheFileName(const std::string& name)
{
    return name + ".i";
}

bool createDirectory(const std::string& path)
{
    return engine::CCFileUtils::sharedFileUtils()->createDirectory(path);
}
