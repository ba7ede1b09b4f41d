#include "Classes/net/UrlSettings.h"

#include <cstdlib>

namespace {

struct UrlSettingsValues {
    bool loaded = false;
    std::string scheme;
    std::string host;
    std::string publisher;
};

UrlSettingsValues& urlSettingsValues()
{
    static UrlSettingsValues values;
    if (!values.loaded) {
        values.loaded = true;
        const char* scheme = std::getenv("CLIENT_URL_SCHEME");
        values.scheme = scheme != nullptr && std::string(scheme) == "http" ? "http" : "https";
        const char* host = std::getenv("CLIENT_GAME_SERVER_HOST");
        values.host = host != nullptr ? host : "";
        const char* publisher = std::getenv("CLIENT_PUBLISHER_URL");
        values.publisher = publisher != nullptr ? publisher : "";
    }
    return values;
}

}  // namespace

std::string UrlSettings::scheme()
{
    return urlSettingsValues().scheme;
}

void UrlSettings::setScheme(const std::string& scheme)
{
    urlSettingsValues().scheme = scheme == "http" ? "http" : "https";
}

std::string UrlSettings::gameServerHost()
{
    return urlSettingsValues().host;
}

void UrlSettings::setGameServerHost(const std::string& host)
{
    urlSettingsValues().host = host;
}

std::string UrlSettings::publisherSiteUrl()
{
    return urlSettingsValues().publisher;
}

void UrlSettings::setPublisherSiteUrl(const std::string& url)
{
    urlSettingsValues().publisher = url;
}

void UrlSettings::reset()
{
    urlSettingsValues().loaded = false;
}

std::string UrlSettings::getGameServerAppBase()
{
    return "https://" + gameServerHost() + "/vemraProd/app";
}

bool isFullUrl(const std::string& text)
{
    return text.compare(0, 7, "http://") == 0 || text.compare(0, 8, "https://") == 0;
}
