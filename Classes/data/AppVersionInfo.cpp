#include "Classes/data/AppVersionInfo.h"

#include "Classes/net/UrlSettings.h"

#include <cstring>

AppVersionInfo* AppVersionInfo::shared()
{
    static AppVersionInfo* info = new AppVersionInfo();
    return info;
}

void AppVersionInfo::setStoreUrl(const std::string& url)
{
    // The update screen opens this address in the browser and then ends the process: only a
    // web link is worth that.
    m_storeUrl = isFullUrl(url) ? url : std::string();
}

void AppVersionInfo::reset()
{
    m_updateRequired = false;
    m_message.clear();
    m_storeUrl.clear();
}

bool AppVersionInfoResponse::readParam(int, int, const char* key, const char* value, bool last)
{
    AppVersionInfo* info = AppVersionInfo::shared();
    if (std::strcmp(key, "Wk1v6upb") == 0) info->setMessage(value);
    else if (std::strcmp(key, "1X65WPLU") == 0) info->setStoreUrl(value);
    if (last) info->setUpdateRequired(true);
    return true;
}
