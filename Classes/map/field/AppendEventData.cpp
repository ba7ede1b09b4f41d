#include "Classes/map/field/AppendEventData.h"

#include "Classes/net/ByteArray.h"

AppendEventData* AppendEventData::create(const std::string& name, ByteArray* data)
{
    auto* record = new AppendEventData();
    record->m_name = name;
    record->setData(data);
    record->autorelease();
    return record;
}

AppendEventData::~AppendEventData() { CC_SAFE_RELEASE(m_data); }

void AppendEventData::setData(ByteArray* data)
{
    if (data) data->retain();
    CC_SAFE_RELEASE(m_data);
    m_data = data;
}
