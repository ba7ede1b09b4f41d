#pragma once
// The addresses the client builds URLs from: the scheme of the content server ("https" unless
// the setting CLIENT_URL_SCHEME says "http", which the local content server may use) and the
// game server's host (the setting CLIENT_GAME_SERVER_HOST, a host[:port] without scheme). Read
// from the environment on first use; tests set them.
//
// The game server is reached over https only, whatever the scheme setting: its exchanges carry
// the identity, the signal key and receipts, and an answer without a body is trusted unsigned.
// A loopback game server is reached through the test-only CA setting.

#include <string>

class UrlSettings {
public:
    // The content server's scheme: "https" or "http".
    static std::string scheme();
    // Anything but "http" gives "https".
    static void setScheme(const std::string& scheme);
    static std::string gameServerHost();
    static void setGameServerHost(const std::string& host);
    // The publisher's web site that the title's publisher button opens (the setting
    // CLIENT_PUBLISHER_URL; empty when unset: the button opens nothing).
    static std::string publisherSiteUrl();
    static void setPublisherSiteUrl(const std::string& url);
    // The settings read again from the environment.
    static void reset();

    // "https://" + the game server's host + "/vemraProd/app".
    static std::string getGameServerAppBase();
};

// A text is a full URL only with an "http://" or "https://" prefix.
bool isFullUrl(const std::string& text);
