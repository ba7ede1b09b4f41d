#pragma once
// The durable steps every whole-file write of the process shares: syncing a file's bytes to
// the disk, putting a finished temporary file in place of its destination, and the atomic
// whole-file write built on both. They block on the disk, so the game runs them on the file
// writer's thread (see FileWriter.h), never on the main thread where it can help it.

#include <cstddef>
#include <string>

namespace platform {

// Syncs the bytes of an open file to the disk (fsync); 0 on success, -1 with errno set on
// failure. Every sync of this kit goes through here.
int syncFile(int fd);

// Test hook: when set, called in place of fsync by syncFile, on whatever thread syncs. A test
// records the calling thread, or fails the sync to play a full or failing disk. Null: fsync.
using FileSyncFunction = int (*)(int fd);
void setFileSyncForTesting(FileSyncFunction sync);

// Renames a finished (synced and closed) temporary file over `path`, then syncs the folder so
// the rename itself survives a crash. False when the rename failed; the temporary file is then
// deleted and `path` is as it was.
bool replaceFile(const std::string& temporaryPath, const std::string& path);

// Replaces the file at `path` with exactly `size` bytes so that at every moment the path holds
// either the old file whole or the new one whole: the bytes go to a temporary file in the same
// folder, which is synced, closed and renamed over the path; the folder is then synced. The
// folder must exist. Answers false (and removes the temporary file) on any error; the old file
// is then untouched. The new file gets the permission bits `mode` (0600 for the player's
// secrets), set before any byte is written.
bool writeFileAtomically(const std::string& path, const void* data, std::size_t size, unsigned int mode = 0644);

// Test hook: when set, called with the temporary file's path after its bytes are written and
// synced and before the rename. A test can end the process there to play a crash mid-write.
using BeforeRenameHook = void (*)(const std::string& temporaryPath);
void setBeforeRenameHookForTesting(BeforeRenameHook hook);

}  // namespace platform
