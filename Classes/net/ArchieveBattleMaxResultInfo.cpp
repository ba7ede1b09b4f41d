#include "Classes/net/ArchieveBattleMaxResultInfo.h"

#include "engine/CCDictionary.h"

ArchieveBattleMaxResultInfo* ArchieveBattleMaxResultInfo::create()
{
    ArchieveBattleMaxResultInfo* info = new ArchieveBattleMaxResultInfo();
    if (!info->init()) {
        info->release();
        return nullptr;
    }
    info->autorelease();
    return info;
}

bool ArchieveBattleMaxResultInfo::init()
{
    if (m_counters != nullptr) m_counters->release();
    m_counters = engine::CCDictionary::create();
    m_counters->retain();
    return true;
}

ArchieveBattleMaxResultInfo::~ArchieveBattleMaxResultInfo()
{
    if (m_counters != nullptr) m_counters->release();
}
