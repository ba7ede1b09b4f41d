#pragma once
// The file-access facade every screen uses: files, texts, line tables, textures and sprite
// sheets read from the bound packed archives through the shared archive loader, archive binds
// and their check, and the kit's configuration record. Main thread only.

#include "platform/cri_fs/CriFs.h"

#include "engine/CCObject.h"

#include <cstddef>
#include <functional>
#include <string>

namespace engine {
class CCArray;
class CCTexture2D;
}  // namespace engine

class FileManager : public engine::CCObject {
public:
    // The one manager, made on first use.
    static FileManager* shared();
    // Deletes the manager, and with it the shared archive loader (tests, shutdown).
    static void purgeShared();

    ~FileManager() override;

    // The kit's configuration: 0, 16, 16, 2, 16, 10, 200, 16, 512, version 0x02710300.
    const crifs::CriFsConfig& getConfig() const { return m_config; }
    // Starts the kit with the configuration (the application start does it before any file is
    // read) and steps its server once per frame from the director's scheduler, so that binds
    // nobody waits for still complete. True when the kit runs afterwards.
    bool initializeFileSystem();
    // The per-frame step: one step of the kit's server.
    void stepFileSystem(float dt);

    // The bytes of a file, freed with freeFileData; null when missing (`size` unchanged).
    unsigned char* loadFile(const std::string& path, std::size_t* size);
    // A zero-terminated text, freed with freeFileData; null when missing.
    char* loadText(const std::string& path);
    static void freeFileData(const void* data);
    // The lines of a text file (autoreleased array of strings), read once per path.
    engine::CCArray* loadCsvTable(const std::string& path);
    // The same for a table downloaded into the writable directory (read from disk; a name
    // leaving the directory gives an empty array).
    engine::CCArray* loadCsvTableFromWritable(const std::string& name);
    bool existsInArchive(const std::string& path);

    // Ordinary archive binds: each path once; a later bind wins over an earlier one.
    int bindCpkList(engine::CCArray* paths);
    // bindCpkList, then waits until the kit has finished binding; true when all completed.
    bool bindCpkListAndWait(engine::CCArray* paths);
    void bindArchive(const std::string& path, int kind = crifs::kBindArchive);
    void unbindCpk(const std::string& path);
    // Waits for the ordinary binds; on a failure (damaged downloads are deleted) the running
    // scene is told through the load-error handler with the text of "CPK_LOAD_ERROR".
    bool checkCpkBind();
    // The scene base installs what a failed check shows; null removes it.
    static void setCpkLoadErrorHandler(std::function<void(const std::string& message)> handler);
    // Binds the archives of a resource group, for the current language folder and then
    // "common_lang": the downloaded copy when it exists, else the in-app copy under "cpk/".
    void bindCpkGroup(const std::string& group);

    engine::CCTexture2D* loadTexture(const std::string& path);
    // Loads the png's texture and registers the sheet's frames with it.
    void addSpriteFrames(const std::string& plist, const std::string& png);
    void addSpriteFrames(const std::string& plist, engine::CCTexture2D* texture);
    // Registers the sheet's frames with the texture; the base sheets of the shared screens also
    // bring their extension sheets ("_ext2" to "_ext4" of the same folder) that the archives hold.
    void addSpriteFramesWithTexture(const std::string& plist, engine::CCTexture2D* texture);

    // Removes a file of the writable directory (a full path inside it or a path relative to
    // it); failures are ignored. False, nothing removed, for a path that leaves the directory.
    bool removeFile(const std::string& path);

private:
    FileManager();

    crifs::CriFsConfig m_config;
};
