#pragma once
// A loader over one binder of the packed-archive kit: binds archives, finds, sizes and loads
// files from them, reads text files, loads textures with the HD rule and registers sprite
// sheets. Buffers it returns belong to the caller, who frees them with `freeBuffer`.
//
// In HD mode a name with "_HD" before its extension is preferred when the bound archives hold
// it; in SD mode it is never tried. A file whose archive entry carries a user string is stored
// scrambled and is unscrambled as it loads. Main thread only.

#include "platform/cri_fs/CriFs.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCDictionary;
class CCTexture2D;
}  // namespace engine

class CriFileLoader {
public:
    CriFileLoader();
    virtual ~CriFileLoader();
    CriFileLoader(const CriFileLoader&) = delete;
    CriFileLoader& operator=(const CriFileLoader&) = delete;

    // Unbinds every ordinary bind and empties the map.
    virtual void unbindAll();
    // The bytes of the file (`size` set), or null with a crash-report line when the bound
    // archives do not hold it or it cannot be read (`size` then unchanged).
    virtual unsigned char* loadFile(const std::string& path, std::size_t* size);
    // The text of the file, zero-terminated; a path holding "_HD" gets "_HD" before every
    // ".png" of the text. Null as for loadFile.
    virtual char* loadText(const std::string& path, std::size_t* size);
    // -1 when the bound archives do not hold the file.
    virtual std::int64_t getFileSize(const std::string& path);
    // The texture of the image (HD name first in HD mode), from the texture cache or decoded
    // and added to it under the name; null when it cannot be read or decoded.
    virtual engine::CCTexture2D* loadTexture(const std::string& path);

    // Frees a buffer of the loaders.
    static void freeBuffer(const void* buffer);

    // Whether the bound archives hold the path.
    bool exists(const std::string& path);
    // Destroys the kept loaders, last first.
    void releaseLoaders();
    // releaseLoaders, unbindAll, then the binder is destroyed.
    void finalize();
    // In HD mode the path with "_HD" before its last "." when the archives hold that name.
    std::string resolveHdPath(const std::string& path);
    // Null when the archives do not hold the path; else its bytes, the loader kept.
    unsigned char* loadFileIfExists(const std::string& path, std::size_t* size);
    // The bytes and a zero byte after them, the loader kept; null when missing.
    unsigned char* loadFileKeepingLoader(const std::string& path, std::size_t* size);

    // Binds `path` (through the full-path lookup) unless it is bound already, with the count of
    // ordinary binds as its priority: a later ordinary bind wins over an earlier one.
    void bindArchive(const std::string& path, int kind = crifs::kBindArchive);
    // bindArchive of each path string in order; the count of paths.
    int bindArchives(engine::CCArray* paths);
    // The same under the name of the file-path functions.
    int bindCpkList(engine::CCArray* paths) { return bindArchives(paths); }
    // Waits for the ordinary binds. A bind that did not complete is dropped, and when its file
    // lies in the writable directory (a damaged download) the file is deleted so that it is
    // fetched again. True when every bind completed.
    bool checkBinds();
    void setBindId(const std::string& path, crifs::BindId id) { m_binds[path] = id; }
    bool isBound(const std::string& path) const { return m_binds.count(path) != 0; }
    void unbindArchive(const std::string& path);
    void unbindArchives(engine::CCArray* paths);
    bool bindAndCheck(engine::CCArray* paths);

    // The lines of the text file, split once per path and kept for the process.
    engine::CCArray* loadCsvTable(const std::string& path);
    // The same for a file of the disk (a downloaded table in the writable directory), kept in
    // the same cache under its full path.
    static engine::CCArray* loadCsvTableFromFile(const std::string& fullPath);
    // Loads the png's texture and registers the sheet's frames with it.
    void addSpriteFramesWithFile(const std::string& plist, const std::string& png);
    // Registers the frames of the sheet (its "_HD" form first in HD mode) with the texture.
    // A sheet is read and parsed once and kept in memory; nothing is written to disk.
    void addSpriteFrames(const std::string& plist, engine::CCTexture2D* texture);

    crifs::BinderHn getBinder() const { return m_binder; }
    const std::map<std::string, crifs::BindId>& getBinds() const { return m_binds; }

    // Forgets the sheets already read (after the base archives were bound again).
    static void resetRegisteredPlists();
    // Forgets the line tables already read.
    static void clearCsvTables();

protected:
    // A file this loader holds in memory already (a loaded group); null for none. Every read
    // goes through readFromArchives, which asks this first, so files from memory are
    // unscrambled and rewritten exactly as files from the kit.
    virtual const crifs::GroupFileInfo* findInMemory(const std::string& path) const
    {
        (void)path;
        return nullptr;
    }
    // A new buffer with the held file's bytes (unscrambled when its entry says so) and `extra`
    // zero bytes after them; null when the bytes do not unscramble.
    static unsigned char* copyFromMemory(const crifs::GroupFileInfo& file, std::size_t* size, std::size_t extra);
    // Reads a file of the bound archives into a new buffer with `extra` zero bytes after it;
    // the loader is kept when `keep` is set, else destroyed. Null when missing or unreadable.
    unsigned char* readFromArchives(const std::string& path, std::size_t* size, std::size_t extra, bool keep);
    // The loose copy of the file in the writable "debug/" folder when the development switch
    // asks for it (debug builds only); null otherwise.
    unsigned char* readLooseDebugFile(const std::string& path, std::size_t* size, std::size_t extra);

    crifs::BinderHn m_binder = 0;
    std::vector<crifs::LoaderHn> m_loaders;
    std::map<std::string, crifs::BindId> m_binds;
};
