#pragma once
// The packed-archive file system kit: binders that hold bound archives, single files or
// folders; loaders that read a file of a binder into a caller's buffer; group loaders that read
// every file of a group at once. Work is done only in `executeMain`, the kit's server step,
// which the main loop (or a waiting caller) runs: a bind goes from binding to complete or
// error at a later step, a load from loading to complete or error. Nothing here uses a clock
// or a thread, so tests step it exactly; `testControl` sets the faults.
//
// Archives are in our own format (CriFsArchiveFormat.h). A bind reads and checks the table of
// contents; an archive whose table does not hold together fails to bind.

#include "platform/cri_fs/CriFsArchiveFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace crifs {

// The library configuration, ten 32-bit values handed over unchanged by the game.
struct CriFsConfig {
    std::int32_t threadModel = 0;
    std::int32_t numBinders = 16;
    std::int32_t numLoaders = 16;
    std::int32_t numGroupLoaders = 2;
    std::int32_t numStdioHandles = 16;
    std::int32_t numInstallers = 10;
    std::int32_t maxBinds = 200;
    std::int32_t maxFiles = 16;
    std::int32_t maxPath = 512;
    std::int32_t version = 0;
};

// Initialises the kit; false while it is initialised already. Finalising destroys every
// binder, bind and loader.
bool initializeLibrary(const CriFsConfig& config);
void finalizeLibrary();
bool isInitialized();

// Bind kinds.
constexpr int kBindDirectory = 0;
constexpr int kBindFile = 1;
constexpr int kBindArchive = 2;

enum class BindStatus { None, Binding, Complete, Error };
enum class LoaderStatus { Stop, Loading, Complete, Error };

using BinderHn = std::uint32_t;  // 0: none
using BindId = std::uint32_t;    // 0: none
using LoaderHn = std::uint32_t;
using GroupLoaderHn = std::uint32_t;

// A new binder; 0 when the kit is not initialised or every binder is in use.
BinderHn createBinder();
// Unbinds everything of the binder and frees it.
void destroyBinder(BinderHn binder);

// Starts binding `path` (a file-system path) into `binder` as a folder, a single file or an
// archive. The source binder is not supported and must be 0. False, with *id 0, for an
// unknown binder, an empty or too long path, an unknown kind or a full bind table.
bool bind(BinderHn binder, BinderHn source, const std::string& path, int kind, BindId* id);
// Binds of higher priority are searched first; equal priorities in binding order.
bool setPriority(BindId id, std::int32_t priority);
// None for an unknown id.
BindStatus getBindStatus(BindId id);
bool unbind(BindId id);

// What the kit knows of one file of a binder.
struct ContentsInfo {
    std::string path;
    std::uint64_t size = 0;
    std::string userString;
    std::string group;
    std::string attribute;
};
// Looks `path` up in the complete binds of `binder`, highest priority first.
bool findFile(BinderHn binder, const std::string& path, ContentsInfo* info);
bool getFileSize(BinderHn binder, const std::string& path, std::int64_t* size);

// A loader over a binder; 0 when the kit is not initialised or every loader is in use.
LoaderHn createLoader(BinderHn binder);
void destroyLoader(LoaderHn loader);
// Called with the loaded bytes before a load completes; a non-zero answer fails the load.
using LoadCallback = int (*)(void* object, unsigned char* data, std::uint64_t size);
void setLoadCallback(LoaderHn loader, LoadCallback callback, void* object);
// Starts reading `size` bytes from `offset` of the file into `buffer`. False when the loader
// is busy or unknown or the file is not found.
bool load(LoaderHn loader, const std::string& path, std::uint64_t offset, std::uint64_t size, void* buffer);
LoaderStatus getLoaderStatus(LoaderHn loader);

// A group loader over the files of an archive bind whose group is `group` (and whose attribute
// is `attribute`, when that is not empty). 0 when the bind is not a complete archive bind or
// every group loader is in use.
GroupLoaderHn createGroupLoader(BindId bind, const std::string& group, const std::string& attribute);
void destroyGroupLoader(GroupLoaderHn loader);
int getGroupFileCount(GroupLoaderHn loader);
// The bytes the group's files take, back to back.
std::uint64_t getTotalGroupDataSize(GroupLoaderHn loader);
// The size of the file of a complete bind; 0 for an unknown or incomplete bind.
std::uint64_t getArchiveSize(BindId bind);
// One file of a loaded group: its path, size, user string (non-empty: stored scrambled) and
// where its bytes are in the caller's buffer.
struct GroupFileInfo {
    std::string path;
    std::uint64_t size = 0;
    std::string userString;
    unsigned char* data = nullptr;
};
// Starts reading the group into `buffer`, filling `count` records (at least the file count).
bool loadGroup(GroupLoaderHn loader, void* buffer, std::uint64_t bufferSize, GroupFileInfo* infos, int count);
LoaderStatus getGroupLoaderStatus(GroupLoaderHn loader);

// One step of the kit's server: advances every bind and load in progress.
void executeMain();

// Reads and checks an archive's header and table of contents from its first `length` bytes,
// for a file of `fileSize` bytes: every entry's bytes inside the file after the table, every
// path relative without "..". False with `error` saying why.
bool readTableOfContents(const unsigned char* data, std::size_t length, std::uint64_t fileSize,
                         std::vector<ArchiveEntry>& entries, std::string& error);

// Faults and records for tests.
class TestControl {
public:
    // Everything back to the defaults and the records emptied.
    void reset();
    // Binds of a path containing `part` end in error (empty: none).
    void failBindsContaining(const std::string& part) { m_failBinds = part; }
    // Loads of a path containing `part` end in error (empty: none).
    void failLoadsContaining(const std::string& part) { m_failLoads = part; }
    // The server steps a bind or a load takes (at least 1).
    void setBindSteps(int steps) { m_bindSteps = steps < 1 ? 1 : steps; }
    void setLoadSteps(int steps) { m_loadSteps = steps < 1 ? 1 : steps; }

    int bindSteps() const { return m_bindSteps; }
    int loadSteps() const { return m_loadSteps; }
    const std::string& failingBinds() const { return m_failBinds; }
    const std::string& failingLoads() const { return m_failLoads; }

    // Records: the steps run, the paths of every bind and load asked for, in order.
    int serverSteps() const { return m_serverSteps; }
    const std::vector<std::string>& bindRequests() const { return m_bindRequests; }
    const std::vector<std::string>& loadRequests() const { return m_loadRequests; }
    // Binds that exist now.
    int liveBinds() const;

    // Used by the kit.
    void recordStep() { ++m_serverSteps; }
    void recordBind(const std::string& path) { m_bindRequests.push_back(path); }
    void recordLoad(const std::string& path) { m_loadRequests.push_back(path); }

private:
    std::string m_failBinds;
    std::string m_failLoads;
    int m_bindSteps = 1;
    int m_loadSteps = 1;
    int m_serverSteps = 0;
    std::vector<std::string> m_bindRequests;
    std::vector<std::string> m_loadRequests;
};
TestControl& testControl();

}  // namespace crifs
