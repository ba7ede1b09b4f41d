#include "platform/social/SocialPlugin.h"

namespace platform {

SocialPlugin& SocialPlugin::shared()
{
    static SocialPlugin plugin;
    return plugin;
}

void SocialPlugin::requestPermissions(const std::vector<std::string>& names)
{
    m_requests.push_back(names);
}

void SocialPlugin::reset()
{
    m_granted.clear();
    m_calls.clear();
    m_launchResult = true;
    m_urlResult = false;
    m_requests.clear();
    m_accessToken.clear();
    m_accessTokenUserId.clear();
}

}  // namespace platform
