#include "Classes/data/AppVersionInfo.h"

#include <cstring>

AppVersionInfo* AppVersionInfo::shared()
{
    static AppVersionInfo* info = new AppVersionInfo();
    return info;
}

void AppVersionInfo::setStoreUrl(const std::string& url)
{
    // The update screen opens this address and then ends the process: nothing but a secure
    // web address is worth that.
    m_storeUrl = url.compare(0, 8, "https://") == 0 ? url : std::string();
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
