#pragma once
// The addresses the client builds URLs from: the scheme of the content server and the game
// server's pages ("https" unless the setting CLIENT_URL_SCHEME says "http", which tests and the
// local servers use) and the game server's host (the setting CLIENT_GAME_SERVER_HOST, a
// host[:port] without scheme). Read from the environment on first use; tests set them.

#include <string>

class UrlSettings {
public:
    // "https" or "http".
    static std::string scheme();
    // Anything but "http" gives "https".
    static void setScheme(const std::string& scheme);
    static std::string gameServerHost();
    static void setGameServerHost(const std::string& host);
    // The settings read again from the environment.
    static void reset();

    // scheme + "://" + the game server's host + "/vemraProd/app".
    static std::string getGameServerAppBase();
};

// A text is a full URL only with an "http://" or "https://" prefix.
bool isFullUrl(const std::string& text);
