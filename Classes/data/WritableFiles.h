#pragma once
// Paths in the writable directory, where downloaded master, text and resource files live.
// Names and relative folders come from master data and server answers, so every path built
// here stays inside the writable directory: a name holding "/" or "..", or a relative folder
// starting with "/" or holding "..", is refused.

#include <string>

// The writable directory, ending in "/".
std::string getWritableDirectory();
// The writable directory joined with `name`.
std::string getWritableFilePath(const std::string& name);
// Whether `directory` + "/" + `fileName` exists (a directory ending in "/" is joined without a
// second one). False for a refused file name.
bool fileExistsInDirectory(const std::string& fileName, const std::string& directory);
// Removes `directory` + "/" + `fileName`; failures and refused names are ignored.
void deleteFileInDirectory(const std::string& fileName, const std::string& directory);

// A single file name: not empty, no "/", "\", ".." or NUL (names come from master data).
bool isPlainWritableName(const std::string& name);
// A path below the writable directory: not empty, not starting with "/", no "\", ".." or NUL.
bool isSafeWritableRelativePath(const std::string& path);

// Removes every item below the writable directory whose path relative to it contains
// `pathPart` and, with a non-empty `suffix`, ends with it; a failed removal is tried again,
// five attempts in all. Only items strictly inside the writable directory are touched and no
// link is followed (a link is removed as itself). The number of items removed.
int removeWritableFiles(const std::string& pathPart, const std::string& suffix);
// The full path of `path` when it names something below the writable directory: a full path
// starting with the directory or a relative one, either way with a remainder that passes
// isSafeWritableRelativePath. Empty otherwise.
std::string resolveInsideWritableDirectory(const std::string& path);
