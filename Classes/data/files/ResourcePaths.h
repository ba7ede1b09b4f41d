#pragma once
// Names and folders of resources: the folders of the static banner images (filled with the
// language folder and the display quality), the names of a monster's animation files, ticker
// texts and a text file written into the writable directory.

#include <string>

// Banner folder templates, indexed from 0: gacha main, gacha sub, login, bundle, and the
// language-independent bundle folder.
constexpr int kResourcePathTemplateCount = 5;

// The folder of a banner category, ending in "/": the writable directory when `local` is set,
// else the static-content base received from the server ("P_GS_NOTICE_STATIC"), followed by
// the template with its "{lang}" and "{hdOrSd}" filled in. False (path emptied) for an index
// outside the table.
bool getResourcePath(bool local, int templateIndex, std::string& path);

// "monster_anime_<id>.png" and "monster_cgg_<id>.csv".
std::string getMonsterAnimeImageName(int monsterId);
std::string getMonsterAnimeLayoutName(int monsterId);

// The master text "MST_TICKER_<id>"; the key itself when the text is missing.
std::string getTickerText(const std::string& id);

// Writes `text` as the file `name` of the writable directory, atomically: the old file stays
// whole until the new one replaces it. False when it could not be written or `name` is not a
// plain file name (isPlainWritableName).
bool writeTextFile(const std::string& name, const std::string& text);

// a + b.
std::string concatPath(const std::string& a, const std::string& b);
