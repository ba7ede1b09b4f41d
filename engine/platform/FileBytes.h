#pragma once

// Whole-file reads and atomic whole-file writes on the host file system.
//
// These are the platform primitives under the file utilities: `getFileData`
// reads through `readFileBytes`, and everything that must never leave a half-written file
// behind (the user-defaults store, the legacy "UserDefault.xml") writes through
// `writeFileAtomically`.

#include <cstddef>
#include <string>
#include <vector>

namespace engine::platform {

/// Why a whole-file read ended. Only `Ok` carries data; an empty file is `Ok` with no bytes,
/// so a caller can always tell an empty file from one that is missing or unreadable.
enum class ReadStatus {
    Ok,          ///< the whole file was read (possibly zero bytes)
    Missing,     ///< no file at that path (or a path component is missing)
    Unreadable,  ///< it exists but could not be opened or read (a directory, no permission, I/O error)
    TooLarge,    ///< it is larger than the caller's limit; nothing was read
};

/// Files larger than this are refused unless the caller passes a larger limit.
constexpr std::size_t kDefaultMaxFileBytes = std::size_t{512} * 1024 * 1024;

/// Reads the whole file at `path` into `out` (replacing its contents). On any status other than
/// `Ok`, `out` is left empty.
ReadStatus readFileBytes(const std::string& path, std::vector<unsigned char>& out,
                         std::size_t maxBytes = kDefaultMaxFileBytes);

/// A short English word for a status ("ok", "missing", ...), for messages.
const char* toString(ReadStatus status);

/// Replaces the file at `path` with exactly `size` bytes so that at every moment the path holds
/// either the old file whole or the new one whole (temporary file, sync, rename, folder sync; see
/// platform/file_writer/AtomicFile.h, which does the work). The folder must exist. Answers false
/// on any error, leaving the old file untouched. The new file gets the permission bits `mode`
/// (0600 for the player's secrets). It blocks on the disk: the game's player files go through
/// the file writer's thread instead (platform/file_writer/FileWriter.h).
bool writeFileAtomically(const std::string& path, const void* data, std::size_t size, unsigned int mode = 0644);

/// Crash tests hook the named steps of these writes with
/// ::platform::setAtomicWriteStepHookForTesting (platform/file_writer/AtomicFile.h).

}  // namespace engine::platform
