#include "Classes/data/ResourceVersionMstLocalizeResponse.h"

#include "Classes/data/ResourceVersionMstLocalize.h"
#include "Classes/data/ResourceVersionMstLocalizeList.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <cstring>

ResourceVersionMstLocalizeResponse::~ResourceVersionMstLocalizeResponse()
{
    if (m_record) m_record->release();
}

void ResourceVersionMstLocalizeResponse::onParseBegin(const picojson::value&)
{
    ResourceVersionMstLocalizeList::shared()->clearData();
}

bool ResourceVersionMstLocalizeResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    if (fieldIndex == 0 || m_record == nullptr) {
        if (m_record) m_record->release();
        m_record = ResourceVersionMstLocalize::create();
        m_record->retain();
    }
    if (std::strcmp(key, "9ZCEWn0z") == 0) m_record->setId(StrToInt(value));
    else m_record->setVersionByKey(key, StrToInt(value));
    if (last) {
        ResourceVersionMstLocalizeList::shared()->setObject(m_record, m_record->getId());
        m_record->release();
        m_record = nullptr;
    }
    return true;
}
