#include "Classes/net/ArchieveResultInfo.h"

#include "engine/CCDictionary.h"

ArchieveResultInfo* ArchieveResultInfo::create()
{
    ArchieveResultInfo* info = new ArchieveResultInfo();
    if (!info->init()) {
        info->release();
        return nullptr;
    }
    info->autorelease();
    return info;
}

bool ArchieveResultInfo::init()
{
    if (m_counters != nullptr) m_counters->release();
    m_counters = engine::CCDictionary::create();
    m_counters->retain();
    return true;
}

ArchieveResultInfo::~ArchieveResultInfo()
{
    if (m_counters != nullptr) m_counters->release();
}
