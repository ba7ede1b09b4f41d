#ifndef ENGINE_PLATFORM_CCFILEUTILSIOS_H
#define ENGINE_PLATFORM_CCFILEUTILSIOS_H

// The platform side of the file utilities. The application package is the resource root
// folder (platform/ResourceRoot.h); the writable folder is the caches folder under the
// writable data root (engine/platform/WritableDataRoot.h); a path is absolute when it starts
// with "/"; property lists, XML or binary, are read and written through libplist.

#include "engine/CCFileUtils.h"

namespace engine {

class CCFileUtilsIOS : public CCFileUtils {
public:
    /// The caches folder under the writable data root, ending with "/"; made when missing.
    std::string getWritablePath() override;
    /// False for the empty text; an absolute path exists on disk; any other path is looked up
    /// in the resource root (its folder part, then its file name).
    bool isFileExist(const std::string& strFilePath) override;
    bool isAbsolutePath(const std::string& strPath) override;

    /// For an absolute directory: directory + file name when it exists on disk. Otherwise the
    /// file of that relative directory inside the resource root. The empty text when missing.
    std::string getFullPathForDirectoryAndFilename(const std::string& strDirectory,
                                                   const std::string& strFilename) override;

    CCDictionary* createCCDictionaryWithContentsOfFile(const std::string& filename) override;
    bool writeToFile(CCDictionary* dict, const std::string& fullPath) override;
    CCArray* createCCArrayWithContentsOfFile(const std::string& filename) override;

private:
    friend class CCFileUtils;  // made by sharedFileUtils only
    CCFileUtilsIOS() = default;
};

} // namespace engine

#endif
