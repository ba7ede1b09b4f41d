#include "Classes/home/zvHomeMarqueeInfoResponse.h"

#include "Classes/home/zvHomeMarqueeInfo.h"
#include "Classes/home/zvHomeMarqueeManager.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/ServerTimeInfo.h"

#include <cstdlib>
#include <cstring>

zvHomeMarqueeInfoResponse::~zvHomeMarqueeInfoResponse()
{
    if (m_info)
        m_info->release();
}

void zvHomeMarqueeInfoResponse::onParseBegin(const picojson::value&)
{
    zvHomeMarqueeManager* manager = zvHomeMarqueeManager::shared();
    manager->clearInfos();
    manager->setLastResponseTime(getServerTime());
}

bool zvHomeMarqueeInfoResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    if (fieldIndex == 0 || !m_info) {
        if (m_info)
            m_info->release();
        m_info = zvHomeMarqueeInfo::create();
        m_info->retain();
        m_hasField = false;
    }
    if (std::strcmp(key, "Em496t36") == 0) {
        zvHomeMarqueeManager::shared()->setMarqueeVersion(std::atoi(value));
    } else {
        m_hasField = true;
        if (std::strcmp(key, "nZfbucEw") == 0)
            m_info->setId(std::atoi(value));
        else if (std::strcmp(key, "JZryxaYY") == 0)
            m_info->setVersion(std::atoi(value));
        else if (std::strcmp(key, "TsZhcqbT") == 0)
            m_info->setImageUrl(value);
        else if (std::strcmp(key, "twb8TQPx") == 0)
            m_info->parseStartTime(value);
        else if (std::strcmp(key, "ZkGp8XbQ") == 0)
            m_info->parseEndTime(value);
        else if (std::strcmp(key, "zRZY8dcE") == 0)
            m_info->setTarget(std::atoi(value));
        else if (std::strcmp(key, "uP4695k3") == 0)
            m_info->setLinkText(value);
    }
    if (last) {
        if (m_hasField)
            zvHomeMarqueeManager::shared()->addInfo(m_info);
        m_info->release();
        m_info = nullptr;
    }
    return true;
}

void zvHomeMarqueeInfoResponse::onParseEnd()
{
    zvHomeMarqueeManager::shared()->checkDownloads();
}

void zvHomeMarqueeInfoResponse::registerTag()
{
    ResponseTagTable::registerFactory("zvHomeMarqueeInfoResponse", [](const ResponseTagRow&, bool) -> ResponseData* {
        return new zvHomeMarqueeInfoResponse();
    });
}
