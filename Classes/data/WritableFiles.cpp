#include "Classes/data/WritableFiles.h"

#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCFileUtils.h"

#include <filesystem>
#include <system_error>
#include <vector>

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

int removeWritableFiles(const std::string& pathPart, const std::string& suffix)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = fs::path(getWritableDirectory()).lexically_normal();
    if (root.empty() || !fs::is_directory(root, ec))
        return 0;
    std::vector<fs::path> matches;
    // Directory links are listed but never entered (no follow option).
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string relative = it->path().lexically_relative(root).generic_string();
        if (relative.empty() || relative.compare(0, 2, "..") == 0)
            continue;
        const bool suffixOk = suffix.empty() || (relative.size() >= suffix.size() &&
                                                 relative.compare(relative.size() - suffix.size(), suffix.size(),
                                                                  suffix) == 0);
        if (relative.find(pathPart) != std::string::npos && suffixOk)
            matches.push_back(it->path());
    }
    int removed = 0;
    // Deepest first, so a folder's items go before the folder.
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            std::error_code removeError;
            if (!fs::exists(fs::symlink_status(*it, removeError)))
                break;
            // remove_all removes a link itself and never what it points at.
            fs::remove_all(*it, removeError);
            if (!removeError) {
                ++removed;
                break;
            }
        }
    }
    return removed;
}

std::string resolveInsideWritableDirectory(const std::string& path)
{
    const std::string directory = getWritableDirectory();
    std::string relative = path;
    if (!directory.empty() && path.compare(0, directory.size(), directory) == 0) relative = path.substr(directory.size());
    return isSafeWritableRelativePath(relative) ? getWritableFilePath(relative) : std::string();
}
