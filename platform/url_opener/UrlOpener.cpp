#include "platform/url_opener/UrlOpener.h"

namespace platform {

UrlOpener& UrlOpener::shared()
{
    static UrlOpener opener;
    return opener;
}

bool UrlOpener::canOpen(const std::string& url) const
{
    const std::string::size_type colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::string scheme = url.substr(0, colon);
    if (scheme == "http" || scheme == "https") return url.compare(colon, 3, "://") == 0;
    return m_schemes.count(scheme) != 0;
}

bool UrlOpener::open(const std::string& url)
{
    if (m_failOpen || !canOpen(url)) return false;
    m_opened.push_back(url);
    return true;
}

void UrlOpener::reset()
{
    m_schemes.clear();
    m_opened.clear();
    m_failOpen = false;
}

}  // namespace platform
