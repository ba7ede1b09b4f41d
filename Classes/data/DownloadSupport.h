#pragma once
// Small operations the download flows share: whether a master file of the current version is
// on disk, deleting one superseded version of it, removing a file from the writable directory
// and keeping the screen awake while files download.

#include <string>

// Whether the key's versioned file ("Ver<current>_<file name>.dat") is in the writable
// directory; false for a key that is not registered.
bool mstFileExistsForKey(const std::string& key);
// Deletes the key's file of that version and its index cache when they exist; true when the
// versioned file was there. False for a key that is not registered.
bool deleteMstFileVersion(const std::string& key, int version);
// Removes the file or folder at the writable directory joined with `name`. Names starting with
// "/" or holding ".." are refused; failures are ignored.
void removeWritableFile(const std::string& name);
void removeWritableFile(const char* name);
// Disables the idle timer while not allowed (downloads), enables it again when allowed.
void setScreenSleepAllowed(bool allowed);
