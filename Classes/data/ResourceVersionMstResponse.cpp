#include "Classes/data/ResourceVersionMstResponse.h"

#include "Classes/data/DownloadResourceList.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <cstdlib>
#include <cstring>

bool ResourceVersionMstResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    if (fieldIndex == 0) {
        m_id = 0;
        m_version = 0;
        m_path.clear();
        m_extra = 0;
    }
    if (std::strcmp(key, getIdKey()) == 0) m_id = StrToInt(value);
    else if (std::strcmp(key, "wM9AfX6I") == 0) m_version = StrToInt(value);
    else if (std::strcmp(key, "D0f6Cn7Q") == 0) m_path = std::strcmp(value, "null") == 0 ? "" : value;
    else if (std::strcmp(key, "dT2gJ1vH") == 0) m_extra = StrToInt(value);
    if (last && m_id > 0 && m_version > 0) queueRow(m_id, m_version, m_path, m_extra);
    return true;
}

void ResourceVersionMstResponse::queueRow(int id, int version, const std::string& path, int extra)
{
    DownloadResourceList::shared()->addResource(id, version, path, extra);
}

void MapResourceVersionResponse::queueRow(int id, int version, const std::string& path, int extra)
{
    const auto stored = loadUserDefault("map_res_ver_" + std::to_string(id));
    const int storedVersion = stored ? StrToInt(*stored) : 0;
    if (version != storedVersion) DownloadResourceList::shared()->addMapResource(id, version, path, extra);
}
