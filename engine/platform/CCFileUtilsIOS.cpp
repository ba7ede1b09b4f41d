#include "engine/platform/CCFileUtilsIOS.h"

#include <memory>

#include <sys/stat.h>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/platform/PlatformPlist.h"
#include "platform/ResourceRoot.h"
#include "engine/platform/WritableDataRoot.h"

namespace engine {

namespace {

bool existsOnDisk(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Where the package keeps the file `name` of the relative folder `folder`; empty when it has
// none.
std::string packagePath(const std::string& folder, const std::string& name)
{
    if (name.empty()) return std::string();
    const std::string path = platform::resourceRoot() + folder + name;
    return existsOnDisk(path) ? path : std::string();
}

struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

} // namespace

std::string CCFileUtilsIOS::getWritablePath()
{
    const std::string folder = platform::cachesFolder();
    platform::ensureFolder(folder);
    return folder;
}

bool CCFileUtilsIOS::isFileExist(const std::string& strFilePath)
{
    if (strFilePath.empty()) return false;
    if (isAbsolutePath(strFilePath)) return existsOnDisk(strFilePath);
    const std::string::size_type slash = strFilePath.rfind('/');
    if (slash == std::string::npos) return !packagePath("", strFilePath).empty();
    return !packagePath(strFilePath.substr(0, slash + 1), strFilePath.substr(slash + 1)).empty();
}

bool CCFileUtilsIOS::isAbsolutePath(const std::string& strPath) { return !strPath.empty() && strPath[0] == '/'; }

std::string CCFileUtilsIOS::getFullPathForDirectoryAndFilename(const std::string& strDirectory,
                                                               const std::string& strFilename)
{
    if (isAbsolutePath(strDirectory)) {
        const std::string path = strDirectory + strFilename;
        return existsOnDisk(path) ? path : std::string();
    }
    return packagePath(strDirectory, strFilename);
}

CCDictionary* CCFileUtilsIOS::createCCDictionaryWithContentsOfFile(const std::string& filename)
{
    PlistPtr root(platform::readPlistFile(fullPathForFilename(filename.c_str())));
    return platform::dictionaryFromPlist(root.get());
}

bool CCFileUtilsIOS::writeToFile(CCDictionary* dict, const std::string& fullPath)
{
    return dict != nullptr && platform::writeDictionaryToFile(dict, fullPath);
}

CCArray* CCFileUtilsIOS::createCCArrayWithContentsOfFile(const std::string& filename)
{
    PlistPtr root(platform::readPlistFile(fullPathForFilename(filename.c_str())));
    return platform::arrayFromPlist(root.get());
}

} // namespace engine
