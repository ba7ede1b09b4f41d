#pragma once
// The game's thin calls into the platform: single settings in the user defaults, the bundle's
// information values, the pasteboard, the system version and screen, files in the sandbox,
// the crash reporter's log, and the platform form of engine dictionaries.

#include "engine/CCGeometry.h"

#include <plist/plist.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class CCDictionary;
}

// The text stored under the key in the user defaults; nothing when the key holds no text
// (an absent key is not the empty text).
std::optional<std::string> loadUserDefault(const std::string& key);
// Stores the text under the key and writes the user defaults through at once, so the value
// survives the app being killed right after. A failed write is logged and tried again with
// the next write.
void saveUserDefault(const std::string& key, const std::string& value);
// Stores every text under its key and writes the user defaults through once: the file holds
// all of them or (after a crash) none, never a part.
void saveUserDefaults(const std::vector<std::pair<std::string, std::string>>& entries);

// Stores the player's social-network binding state (0 or 1) under "facebook_bind".
void saveSocialBindState();
// Where the binding state comes from: the player record registers itself at start-up; until
// then the state is 0.
void setSocialBindStateSource(std::function<int()> source);

// The value of the key in the bundle's information property list; "" when missing.
std::string getInfoPlistValue(const char* key);
// The localised value when there is one, else the plain value; "" when missing.
std::string getLocalizedInfoPlistValue(const char* key);

// Puts the text on the general pasteboard as plain UTF-8 text. Never logged.
void copyToPasteboard(const std::string& text);

// The system version as a number (9.3.5 reads as 9.3).
float getSystemVersion();
// The main screen's bounds in points.
engine::CCSize getMainScreenSize();

// Removes the file or folder at the path. Acts only on paths strictly inside the writable data
// root that reach their target through no symbolic link; a link itself is removed, never what
// it points to. Errors (a missing file) are ignored.
void removeFile(const std::string& path);
// Empties the caches folder (the folder itself stays); links inside are removed, not followed.
void clearCachesDirectory();

// One line for the crash report, through the log sink (redacted, only while crash reporting
// is on).
void crashReportLog(const std::string& message);

// Asks the game service to reset the player's achievements; a failure's description is logged
// when the service answers.
void resetGameCenterAchievements();

// The platform dictionary of the engine dictionary: strings, and arrays and dictionaries of
// them, converted by the same rule; every other kind of value is left out. Never null; the
// caller frees it with plist_free.
plist_t ccDictionaryToNSDictionary(engine::CCDictionary* dict);
