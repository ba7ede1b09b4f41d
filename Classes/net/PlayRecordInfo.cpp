#include "Classes/net/PlayRecordInfo.h"

#include "engine/CCDictionary.h"

bool PlayRecordInfo::init()
{
    renewTable(m_counters);
    return true;
}

PlayRecordInfo::~PlayRecordInfo()
{
    releaseTable(m_counters);
}

void PlayRecordInfo::renewTable(engine::CCDictionary*& slot)
{
    releaseTable(slot);
    slot = engine::CCDictionary::create();
    slot->retain();
}

void PlayRecordInfo::releaseTable(engine::CCDictionary*& slot)
{
    if (slot != nullptr) slot->release();
    slot = nullptr;
}
