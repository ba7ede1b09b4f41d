#pragma once

// The folder where the program keeps what it writes for itself: the user-defaults store, the
// legacy "UserDefault.xml" of the user defaults, and what the file utilities answer
// as the writable path. On iOS this is the user's caches directory; here it is a setting.

#include <string>

namespace engine::platform {

/// Sets the writable data root. An empty text goes back to the default. Tests point it at a
/// temporary folder. Not meant to change while files under it are open.
void setWritableDataRoot(const std::string& folder);

/// The writable data root, always ending with "/". When none was set: "$XDG_DATA_HOME/client/",
/// else "$HOME/.local/share/client/", else "./".
std::string writableDataRoot();

/// Creates the writable data root (and its parents) when missing. Answers whether it exists as
/// a folder afterwards.
bool ensureWritableDataRoot();

}  // namespace engine::platform
