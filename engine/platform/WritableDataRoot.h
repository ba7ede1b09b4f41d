#pragma once

// The folder where the program keeps what it writes for itself. It holds the user-defaults store
// and the two folders an iOS application has in its home: "Documents/" and "Library/Caches/".
// The caches folder is what the file utilities answer as the writable path, and the legacy
// "UserDefault.xml" of the user defaults lies there. The root itself is a setting.

#include <string>

namespace engine::platform {

/// Sets the writable data root. An empty text goes back to the default. Tests point it at a
/// temporary folder. Not meant to change while files under it are open; waits for the file
/// writer's queued work first.
void setWritableDataRoot(const std::string& folder);

/// The writable data root, always ending with "/". When none was set: "$XDG_DATA_HOME/client/",
/// else "$HOME/.local/share/client/", else "./".
std::string writableDataRoot();

/// The documents folder under the root: writableDataRoot() + "Documents/".
std::string documentsFolder();

/// The caches folder under the root: writableDataRoot() + "Library/Caches/".
std::string cachesFolder();

/// Creates the folder (and its parents) when missing. Answers whether it exists as a folder
/// afterwards.
bool ensureFolder(const std::string& folder);

/// Creates the writable data root (and its parents) when missing. Answers whether it exists as
/// a folder afterwards.
bool ensureWritableDataRoot();

}  // namespace engine::platform
