#ifndef ENGINE_CCFILEUTILS_H
#define ENGINE_CCFILEUTILS_H

// The process-wide file utilities: short resource names ("hero.png", "fonts/main.fnt") become
// full paths through an optional file-name lookup table, the search paths crossed with the
// resolution directories, and a cache of names already resolved. They also read whole files,
// single entries of zip archives and property-list files, and create directories.
//
// The platform subclass (engine/platform/CCFileUtilsIOS.h) answers the platform questions:
// the writable folder, whether a file exists, where a file of a relative directory lies in the
// resource root, and the property-list files.
//
// Main thread only; nothing here locks.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/TypeInfo.h"
#include "engine/platform/FileBytes.h"

namespace engine {

class CCArray;
class CCDictionary;

class CCFileUtils : public TypeInfo {
public:
    /// The instance, made (as the platform subclass) and initialised on first use.
    static CCFileUtils* sharedFileUtils();
    /// Destroys the instance; the next sharedFileUtils makes a new one.
    static void purgeFileUtils();

    /// The same id for the base and the platform subclass.
    uint32_t getClassTypeInfo() override;

    virtual ~CCFileUtils();

    /// Empties the full-path cache.
    virtual void purgeCachedEntries();

    /// Reads the whole file at fullPathForFilename(name). Answers a new buffer (free it with
    /// delete[]) and sets *pSize to its length, or answers null with *pSize 0. An empty file
    /// answers a buffer of size 0, so "empty" and "cannot be read" stay apart. The mode ("rb",
    /// "rt" or "r") makes no difference on this platform. The buffer is not terminated.
    virtual unsigned char* getFileData(const char* pszFileName, const char* pszMode, unsigned long* pSize);

    /// Reads one entry, found by its exact (case-sensitive) name, of the zip archive at the
    /// path (used as given). Answers a new buffer (delete[]) with *pSize set, or null with
    /// *pSize 0. A result is given only when the entry inflated to exactly the size its header
    /// states and its checksum matched; sizes above kMaxZipEntryBytes are refused unread.
    virtual unsigned char* getFileDataFromZip(const char* pszZipFilePath, const char* pszFileName,
                                              unsigned long* pSize);

    /// The full path of a name: the name itself when absolute; a cached answer; else the first
    /// hit of search path x resolution directory after the lookup-table renaming (cached under
    /// the requested name); else the name unchanged (not cached).
    virtual std::string fullPathForFilename(const char* pszFileName);

    /// Reads a property list with "metadata" {"version": 1} and takes its "filenames"
    /// dictionary as the lookup table. Anything else changes nothing.
    virtual void loadFilenameLookupDictionaryFromFile(const char* filename);

    /// Sets (and retains) the lookup table, null allowed; empties the cache.
    virtual void setFilenameLookupDictionary(CCDictionary* pFilenameLookupDict);

    /// The relative file's folder (up to and including its last "/") followed by the
    /// lookup-table name of the file. The text lives in an autoreleased string, valid until
    /// the current autorelease pool is drained. No search is made and nothing is checked:
    /// names read from data files go through fullPathFromRelativeFileConfined instead.
    virtual const char* fullPathFromRelativeFile(const char* pszFilename, const char* pszRelativeFile);

    /// Replaces the resolution directories ("/" added to non-empty entries; "" appended when
    /// missing) and empties the cache.
    virtual void setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder);
    /// Appends one resolution directory unchanged; the cache stays.
    virtual void addSearchResolutionsOrder(const char* order);
    virtual const std::vector<std::string>& getSearchResolutionsOrder();

    /// Replaces the search paths (relative ones prefixed with the default resource root, "/"
    /// added; the root appended when missing) and empties the cache.
    virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
    /// Appends one search path (transformed as above); the cache stays.
    virtual void addSearchPath(const char* path);
    /// Removes the first search path equal to the transformed path; the cache stays.
    virtual void removeSearchPath(const char* path);
    virtual const std::vector<std::string>& getSearchPaths();

    /// The folder the program may write to, ending with "/".
    virtual std::string getWritablePath() = 0;
    /// Whether the file exists: an absolute path on disk, a relative one in the resource root.
    virtual bool isFileExist(const std::string& strFilePath) = 0;
    virtual bool isAbsolutePath(const std::string& strPath);

    /// A process-wide flag that nothing here consults; the particle system clears it around
    /// an optional texture load.
    virtual void setPopupNotify(bool bNotify);
    virtual bool isPopupNotify();

    virtual bool isDirectoryExist(const std::string& dirPath);
    /// Creates the folder and every missing parent (mode 0777 before the umask). True when the
    /// path is a folder afterwards.
    virtual bool createDirectory(const std::string& dirPath);

    /// Property lists (XML or binary) as nested dictionaries, arrays and strings, numbers and
    /// booleans as their decimal texts. New objects owned by the caller (not autoreleased);
    /// null when the file is missing, unreadable, malformed or of the other root kind.
    virtual CCDictionary* createCCDictionaryWithContentsOfFile(const std::string& filename);
    /// Writes the dictionary as an XML property list, atomically. False on failure, the old
    /// file then whole.
    virtual bool writeToFile(CCDictionary* dict, const std::string& fullPath);
    virtual CCArray* createCCArrayWithContentsOfFile(const std::string& filename);

    // ---- Beyond the classic interface ------------------------------------------------------

    /// As getFileData, into a vector, with the reason when the read fails (missing,
    /// unreadable, too large). The name resolves through fullPathForFilename.
    platform::ReadStatus readFileData(const char* pszFileName, std::vector<unsigned char>& out);

    /// For names read from inside data files (a sprite sheet's texture, a font's page, an
    /// animation's sheet): the name resolved against the folder of the file that names it,
    /// like fullPathFromRelativeFile, but confined. Answers a full path inside the resource
    /// root or the writable data root, or the empty text when the name is empty or absolute,
    /// when ".." (or the lookup table) would lead it outside both roots, or when a relative
    /// result names no file in the search paths. `pszRelativeFile` is normally the full path
    /// the data file was read from.
    std::string fullPathFromRelativeFileConfined(const char* pszFilename, const char* pszRelativeFile);

    /// Whether the path, made absolute and with "." and ".." resolved as text, lies inside the
    /// resource root or the writable data root.
    bool isPathInsideRoots(const std::string& path);

    /// Zip entries larger than this (by their header) are refused.
    static constexpr unsigned long long kMaxZipEntryBytes = 256ull * 1024 * 1024;

protected:
    CCFileUtils();

    /// Appends the default resource root to the search paths and "" to the resolution order.
    virtual bool init();
    /// The lookup table's replacement for the name when it is a non-empty string; else the name.
    virtual std::string getNewFilename(const char* pszFileName);
    /// search path + the file name's folder + resolution directory, and its base name, asked
    /// of getFullPathForDirectoryAndFilename.
    virtual std::string getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                           const std::string& searchPath);
    /// directory + file name when that file exists; else the empty text.
    virtual std::string getFullPathForDirectoryAndFilename(const std::string& strDirectory,
                                                           const std::string& strFilename);

    std::string searchPathFor(const std::string& entry);

    CCDictionary* m_pFilenameLookupDict = nullptr;
    std::vector<std::string> m_searchResolutionsOrderArray;
    std::vector<std::string> m_searchPathArray;
    std::string m_strDefaultResRootPath;
    std::map<std::string, std::string> m_fullPathCache;
    // The resource root's generation when the cache was last known to be current.
    unsigned m_fullPathCacheRootGeneration = 0;
};

} // namespace engine

#endif
