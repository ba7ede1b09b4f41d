#include "Classes/data/WritableFiles.h"

#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCFileUtils.h"

#include <filesystem>
#include <system_error>

namespace {

std::string writableFilesJoin(const std::string& directory, const std::string& name)
{
    if (directory.empty() || directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

}  // namespace

std::string getWritableDirectory()
{
    std::string folder = engine::CCFileUtils::sharedFileUtils()->getWritablePath();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string getWritableFilePath(const std::string& name)
{
    return writableFilesJoin(getWritableDirectory(), name);
}

bool fileExistsInDirectory(const std::string& fileName, const std::string& directory)
{
    if (!isPlainWritableName(fileName)) return false;
    std::error_code ec;
    return std::filesystem::exists(writableFilesJoin(directory, fileName), ec);
}

void deleteFileInDirectory(const std::string& fileName, const std::string& directory)
{
    if (!isPlainWritableName(fileName)) return;
    removeFile(writableFilesJoin(directory, fileName));
}

bool isPlainWritableName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

bool isSafeWritableRelativePath(const std::string& path)
{
    return !path.empty() && path.front() != '/' && path.find('\\') == std::string::npos &&
           path.find("..") == std::string::npos && path.find('\0') == std::string::npos;
}
