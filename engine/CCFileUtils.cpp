#include "engine/CCFileUtils.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unzip.h>

#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/CCFileUtilsIOS.h"
#include "platform/ResourceRoot.h"
#include "engine/platform/WritableDataRoot.h"

namespace engine {

namespace {

CCFileUtils* g_sharedFileUtils = nullptr;
bool g_popupNotify = true;

unsigned char* copyToNewBuffer(const std::vector<unsigned char>& bytes)
{
    // new[0] is a valid, unique pointer: an empty file answers a buffer, not null.
    auto* buffer = new unsigned char[bytes.size()];
    if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
    return buffer;
}

// The folder part of a path, up to and including its last "/"; empty when there is none.
std::string folderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "/a/b/../c/./d" -> "/a/c/d"; a relative path is taken against the current folder.
std::string absoluteNormal(const std::string& path)
{
    std::error_code ec;
    std::filesystem::path p(path);
    if (!p.is_absolute()) {
        p = std::filesystem::absolute(p, ec);
        if (ec) return std::string();
    }
    return p.lexically_normal().string();
}

bool isBelow(const std::string& normalPath, std::string normalRoot)
{
    if (normalRoot.empty()) return false;
    if (normalRoot.back() != '/') normalRoot.push_back('/');
    return normalPath.size() > normalRoot.size() && normalPath.compare(0, normalRoot.size(), normalRoot) == 0;
}

struct ZipCloser {
    void operator()(void* zip) const { unzClose(zip); }
};

} // namespace

// ---- Instance --------------------------------------------------------------------------------

CCFileUtils* CCFileUtils::sharedFileUtils()
{
    if (g_sharedFileUtils == nullptr) {
        g_sharedFileUtils = new CCFileUtilsIOS();
        g_sharedFileUtils->init();
    }
    return g_sharedFileUtils;
}

void CCFileUtils::purgeFileUtils()
{
    delete g_sharedFileUtils;
    g_sharedFileUtils = nullptr;
}

CCFileUtils::CCFileUtils() = default;

CCFileUtils::~CCFileUtils()
{
    CC_SAFE_RELEASE(m_pFilenameLookupDict);
}

uint32_t CCFileUtils::getClassTypeInfo() { return classTypeId<CCFileUtils>(); }

bool CCFileUtils::init()
{
    m_searchPathArray.push_back(m_strDefaultResRootPath);
    m_searchResolutionsOrderArray.push_back("");
    return true;
}

void CCFileUtils::purgeCachedEntries() { m_fullPathCache.clear(); }

// ---- Resolution ------------------------------------------------------------------------------

std::string CCFileUtils::getNewFilename(const char* pszFileName)
{
    std::string name = pszFileName != nullptr ? pszFileName : "";
    if (m_pFilenameLookupDict != nullptr) {
        auto* replacement = dynamic_cast<CCString*>(m_pFilenameLookupDict->objectForKey(name));
        if (replacement != nullptr && replacement->length() > 0) name = replacement->getCString();
    }
    return name;
}

std::string CCFileUtils::getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                            const std::string& searchPath)
{
    const std::string::size_type slash = filename.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : filename.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? filename : filename.substr(slash + 1);
    return getFullPathForDirectoryAndFilename(searchPath + folder + resolutionDirectory, base);
}

std::string CCFileUtils::getFullPathForDirectoryAndFilename(const std::string& strDirectory,
                                                            const std::string& strFilename)
{
    const std::string path = strDirectory + strFilename;
    return isFileExist(path) ? path : std::string();
}

std::string CCFileUtils::fullPathForFilename(const char* pszFileName)
{
    if (pszFileName == nullptr) return std::string();
    const std::string requested(pszFileName);
    if (isAbsolutePath(requested)) return requested;

    // Paths resolved under an earlier resource root would point into a folder that is no
    // longer the application package.
    const unsigned rootGeneration = platform::resourceRootGeneration();
    if (rootGeneration != m_fullPathCacheRootGeneration) {
        m_fullPathCache.clear();
        m_fullPathCacheRootGeneration = rootGeneration;
    }
    const auto cached = m_fullPathCache.find(requested);
    if (cached != m_fullPathCache.end()) return cached->second;

    const std::string newName = getNewFilename(pszFileName);
    for (const std::string& searchPath : m_searchPathArray) {
        for (const std::string& resolution : m_searchResolutionsOrderArray) {
            std::string path = getPathForFilename(newName, resolution, searchPath);
            if (!path.empty()) {
                m_fullPathCache[requested] = path;
                return path;
            }
        }
    }
    return requested;
}

const char* CCFileUtils::fullPathFromRelativeFile(const char* pszFilename, const char* pszRelativeFile)
{
    const std::string relative = pszRelativeFile != nullptr ? pszRelativeFile : "";
    CCString* path = CCString::create(folderOf(relative) + getNewFilename(pszFilename));
    return path->getCString();
}

bool CCFileUtils::isPathInsideRoots(const std::string& path)
{
    if (path.empty()) return false;
    const std::string candidate = absoluteNormal(path);
    return isBelow(candidate, absoluteNormal(platform::resourceRoot())) ||
           isBelow(candidate, absoluteNormal(platform::writableDataRoot()));
}

std::string CCFileUtils::fullPathFromRelativeFileConfined(const char* pszFilename, const char* pszRelativeFile)
{
    if (pszFilename == nullptr || pszFilename[0] == '\0') return std::string();
    // A data file may only name files beside or below the roots it came from; an absolute
    // name is refused whatever it points at, as it means nothing on another install.
    if (isAbsolutePath(pszFilename)) return std::string();
    const std::string newName = getNewFilename(pszFilename);
    if (newName.empty() || isAbsolutePath(newName)) return std::string();

    const std::string combined = folderOf(pszRelativeFile != nullptr ? pszRelativeFile : "") + newName;
    if (isAbsolutePath(combined)) return isPathInsideRoots(combined) ? absoluteNormal(combined) : std::string();

    // Relative to a relative file: resolve through the search paths like any resource name,
    // once ".." can no longer climb out of the folders searched.
    const std::filesystem::path normal = std::filesystem::path(combined).lexically_normal();
    if (normal.empty() || normal == "." || *normal.begin() == "..") return std::string();
    const std::string full = fullPathForFilename(normal.string().c_str());
    return isAbsolutePath(full) && isPathInsideRoots(full) ? absoluteNormal(full) : std::string();
}

// ---- Search configuration --------------------------------------------------------------------

std::string CCFileUtils::searchPathFor(const std::string& entry)
{
    std::string path = isAbsolutePath(entry) ? entry : m_strDefaultResRootPath + entry;
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

void CCFileUtils::setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder)
{
    m_fullPathCache.clear();
    m_searchResolutionsOrderArray.clear();
    bool hasEmpty = false;
    for (std::string entry : searchResolutionsOrder) {
        if (entry.empty()) {
            hasEmpty = true;
        } else if (entry.back() != '/') {
            entry.push_back('/');
        }
        m_searchResolutionsOrderArray.push_back(entry);
    }
    if (!hasEmpty) m_searchResolutionsOrderArray.push_back("");
}

void CCFileUtils::addSearchResolutionsOrder(const char* order)
{
    m_searchResolutionsOrderArray.push_back(order != nullptr ? order : "");
}

const std::vector<std::string>& CCFileUtils::getSearchResolutionsOrder() { return m_searchResolutionsOrderArray; }

void CCFileUtils::setSearchPaths(const std::vector<std::string>& searchPaths)
{
    m_fullPathCache.clear();
    m_searchPathArray.clear();
    bool hasRoot = false;
    for (const std::string& entry : searchPaths) {
        std::string path = searchPathFor(entry);
        if (path == m_strDefaultResRootPath) hasRoot = true;
        m_searchPathArray.push_back(path);
    }
    if (!hasRoot) m_searchPathArray.push_back(m_strDefaultResRootPath);
}

void CCFileUtils::addSearchPath(const char* path)
{
    m_searchPathArray.push_back(searchPathFor(path != nullptr ? path : ""));
}

void CCFileUtils::removeSearchPath(const char* path)
{
    const std::string target = searchPathFor(path != nullptr ? path : "");
    for (auto it = m_searchPathArray.begin(); it != m_searchPathArray.end(); ++it) {
        if (*it == target) {
            m_searchPathArray.erase(it);
            return;
        }
    }
}

const std::vector<std::string>& CCFileUtils::getSearchPaths() { return m_searchPathArray; }

// ---- Lookup table ----------------------------------------------------------------------------

void CCFileUtils::setFilenameLookupDictionary(CCDictionary* pFilenameLookupDict)
{
    m_fullPathCache.clear();
    CC_SAFE_RETAIN(pFilenameLookupDict);
    CC_SAFE_RELEASE(m_pFilenameLookupDict);
    m_pFilenameLookupDict = pFilenameLookupDict;
}

void CCFileUtils::loadFilenameLookupDictionaryFromFile(const char* filename)
{
    const std::string fullPath = fullPathForFilename(filename);
    if (fullPath.empty()) return;
    CCDictionary* dict = CCDictionary::createWithContentsOfFile(fullPath.c_str());
    if (dict == nullptr) return;
    auto* metadata = dynamic_cast<CCDictionary*>(dict->objectForKey("metadata"));
    if (metadata == nullptr || metadata->valueForKey("version")->intValue() != 1) return;
    setFilenameLookupDictionary(dynamic_cast<CCDictionary*>(dict->objectForKey("filenames")));
}

// ---- Reading ---------------------------------------------------------------------------------

platform::ReadStatus CCFileUtils::readFileData(const char* pszFileName, std::vector<unsigned char>& out)
{
    out.clear();
    if (pszFileName == nullptr) return platform::ReadStatus::Missing;
    return platform::readFileBytes(fullPathForFilename(pszFileName), out);
}

unsigned char* CCFileUtils::getFileData(const char* pszFileName, const char* pszMode, unsigned long* pSize)
{
    if (pSize != nullptr) *pSize = 0;
    std::vector<unsigned char> bytes;
    if (pszFileName == nullptr || pszMode == nullptr || readFileData(pszFileName, bytes) != platform::ReadStatus::Ok) {
#ifndef NDEBUG
        // Only debug builds say why no data came back; callers see the null result.
        logMessage("Get data from file(%s) failed!", pszFileName != nullptr ? pszFileName : "");
#endif
        return nullptr;
    }
    if (pSize != nullptr) *pSize = static_cast<unsigned long>(bytes.size());
    return copyToNewBuffer(bytes);
}

unsigned char* CCFileUtils::getFileDataFromZip(const char* pszZipFilePath, const char* pszFileName,
                                               unsigned long* pSize)
{
    if (pSize != nullptr) *pSize = 0;
    if (pszZipFilePath == nullptr || pszFileName == nullptr || pszZipFilePath[0] == '\0') return nullptr;

    std::unique_ptr<void, ZipCloser> zip(unzOpen64(pszZipFilePath));
    if (!zip) {
        logMessage("zip archive %s cannot be opened", pszZipFilePath);
        return nullptr;
    }
    if (unzLocateFile(zip.get(), pszFileName, 1) != UNZ_OK) {
        logMessage("zip archive %s has no entry %s", pszZipFilePath, pszFileName);
        return nullptr;
    }

    char entryName[260];
    unz_file_info64 info {};
    if (unzGetCurrentFileInfo64(zip.get(), &info, entryName, sizeof entryName, nullptr, 0, nullptr, 0) != UNZ_OK) {
        logMessage("zip archive %s: the header of entry %s is damaged", pszZipFilePath, pszFileName);
        return nullptr;
    }
    // The header's size is a claim: it is capped before anything is read, and the buffer only
    // grows with what actually inflates, so a lying header cannot make us allocate its claim.
    if (info.uncompressed_size > kMaxZipEntryBytes) {
        logMessage("zip archive %s: entry %s claims %llu bytes, over the limit of %llu", pszZipFilePath, pszFileName,
                   static_cast<unsigned long long>(info.uncompressed_size), kMaxZipEntryBytes);
        return nullptr;
    }
    const auto claimed = static_cast<std::size_t>(info.uncompressed_size);

    if (unzOpenCurrentFile(zip.get()) != UNZ_OK) {
        logMessage("zip archive %s: entry %s cannot be opened (an unknown method or encryption)", pszZipFilePath,
                   pszFileName);
        return nullptr;
    }
    std::vector<unsigned char> bytes;
    bool ok = true;
    unsigned char chunk[64 * 1024];
    for (;;) {
        const int n = unzReadCurrentFile(zip.get(), chunk, sizeof chunk);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > claimed) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    // Closing checks the CRC once the whole entry was read.
    const int closed = unzCloseCurrentFile(zip.get());
    if (!ok || closed != UNZ_OK || bytes.size() != claimed) {
        logMessage("zip archive %s: entry %s is damaged (its data, size or checksum does not match its header)",
                   pszZipFilePath, pszFileName);
        return nullptr;
    }

    if (pSize != nullptr) *pSize = static_cast<unsigned long>(bytes.size());
    return copyToNewBuffer(bytes);
}

// ---- Platform answers with a default -----------------------------------------------------------

bool CCFileUtils::isAbsolutePath(const std::string& strPath) { return !strPath.empty() && strPath[0] == '/'; }

void CCFileUtils::setPopupNotify(bool bNotify) { g_popupNotify = bNotify; }

bool CCFileUtils::isPopupNotify() { return g_popupNotify; }

CCDictionary* CCFileUtils::createCCDictionaryWithContentsOfFile(const std::string& /*filename*/) { return nullptr; }

bool CCFileUtils::writeToFile(CCDictionary* /*dict*/, const std::string& /*fullPath*/) { return false; }

CCArray* CCFileUtils::createCCArrayWithContentsOfFile(const std::string& /*filename*/) { return nullptr; }

// ---- Directories -----------------------------------------------------------------------------

bool CCFileUtils::isDirectoryExist(const std::string& dirPath)
{
    struct stat st {};
    return !dirPath.empty() && ::stat(dirPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CCFileUtils::createDirectory(const std::string& dirPath)
{
    if (isDirectoryExist(dirPath)) return true;
    if (dirPath.empty()) return false;

    // Components keep their separator: "a/b/c" is "a/", "b/", "c".
    std::vector<std::string> components;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type found = dirPath.find_first_of("/\\", start);
        if (found == std::string::npos) {
            if (start < dirPath.size()) components.push_back(dirPath.substr(start));
            break;
        }
        components.push_back(dirPath.substr(start, found - start + 1));
        start = found + 1;
    }

    std::string prefix;
    for (const std::string& component : components) {
        prefix += component;
        if (DIR* dir = ::opendir(prefix.c_str())) {
            ::closedir(dir);
            continue;
        }
        if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    // A file already standing at the path is not the folder asked for.
    return isDirectoryExist(dirPath);
}

} // namespace engine
