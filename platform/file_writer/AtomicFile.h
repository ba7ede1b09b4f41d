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

// The named steps of a whole-file write, where a test may end the process to play a crash at
// that moment. Whatever the step, the destination holds the old file whole or the new one whole.
enum class AtomicWriteStep {
    BeforeTemporaryFile,  // nothing of the new bytes exists yet
    HalfWritten,          // the temporary file holds the first half of the new bytes
    BeforeRename,         // the temporary file is complete, synced and closed
    AfterRename,          // the new file is in place; its folder is not yet synced
};

// A short English name of the step ("before-temporary-file", "half-written", "before-rename",
// "after-rename"), and the step of such a name (false for another text). Test programs take
// the step to crash at from their command line.
const char* toString(AtomicWriteStep step);
bool atomicWriteStepFromName(const std::string& name, AtomicWriteStep& step);

// Test hook: when set, called at every step of every whole-file write with the destination's
// path (whichever thread writes). Null: no call. A crash test ends the process inside it.
using AtomicWriteStepHook = void (*)(AtomicWriteStep step, const std::string& path);
void setAtomicWriteStepHookForTesting(AtomicWriteStepHook hook);

}  // namespace platform
