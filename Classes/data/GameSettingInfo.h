#pragma once
// The server's game settings by name ("P_GS_CDN_PATH", "P_GS_NOTICE_HOST_SERVER", ...) as
// texts, filled by the game-settings answer part. Main thread only.

#include <map>
#include <string>

class GameSettingInfo {
public:
    // "" when the setting was not received.
    static std::string get(const std::string& name);
    static void set(const std::string& name, const std::string& value);
    static void clear();

private:
    static std::map<std::string, std::string>& values();
};
