#include "Classes/data/files/FilePaths.h"

#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCArray.h"

#include <filesystem>
#include <system_error>

bool fileExistsInWritablePath(const std::string& name)
{
    std::error_code ec;
    return std::filesystem::exists(getWritableDirectory() + "/" + name, ec);
}

void appendReloadFile(int id)
{
    const std::string text = loadUserDefault("reload_files").value_or(std::string());
    saveUserDefault("reload_files", text + std::to_string(id) + ",");
}

std::string getFileBaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void splitPath(std::string& directory, std::string& fileName, const std::string& path)
{
    std::size_t at = path.find_last_of('/');
    if (at == std::string::npos) at = path.find_last_of('\\');
    if (at == std::string::npos) {
        directory.clear();
        fileName = path;
        return;
    }
    directory = path.substr(0, at + 1);
    fileName = path.substr(at + 1);
}

void newCCArrayInto(engine::CCArray*& out)
{
    out = new engine::CCArray();
    out->init();
}

std::uint32_t getUIntAtOrDefault(const std::vector<std::uint32_t>& values, std::size_t index, std::uint32_t fallback)
{
    return index < values.size() ? values[index] : fallback;
}

std::int32_t getEffectFileValue(const std::string& name)
{
    std::size_t size = 0;
    unsigned char* data = FileManager::shared()->loadFile(name + ".bmb", &size);
    if (data == nullptr) return 0;
    auto word = [data](std::size_t at) {
        return static_cast<std::uint32_t>(data[at]) | static_cast<std::uint32_t>(data[at + 1]) << 8 |
               static_cast<std::uint32_t>(data[at + 2]) << 16 | static_cast<std::uint32_t>(data[at + 3]) << 24;
    };
    std::int32_t value = 0;
    // The value is read only when the file reaches that far.
    if (size >= 76 && word(0) == 0x424D4249u && word(4) == 81u) value = static_cast<std::int32_t>(word(72));
    FileManager::freeFileData(data);
    return value;
}
