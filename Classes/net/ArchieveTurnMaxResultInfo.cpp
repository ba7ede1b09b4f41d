#include "Classes/net/ArchieveTurnMaxResultInfo.h"

#include "engine/CCDictionary.h"

namespace {

// Puts a new, empty table in the slot, releasing the one it held.
void archieveTurnMaxRenewTable(engine::CCDictionary*& slot)
{
    if (slot != nullptr) slot->release();
    slot = engine::CCDictionary::create();
    slot->retain();
}

void archieveTurnMaxReleaseTable(engine::CCDictionary*& slot)
{
    if (slot != nullptr) slot->release();
    slot = nullptr;
}

}  // namespace

ArchieveTurnMaxResultInfo* ArchieveTurnMaxResultInfo::shared()
{
    static ArchieveTurnMaxResultInfo* info = [] {
        ArchieveTurnMaxResultInfo* made = new ArchieveTurnMaxResultInfo();
        made->init();
        return made;
    }();
    return info;
}

ArchieveTurnMaxResultInfo* ArchieveTurnMaxResultInfo::create()
{
    ArchieveTurnMaxResultInfo* info = new ArchieveTurnMaxResultInfo();
    if (!info->init()) {
        info->release();
        return nullptr;
    }
    info->autorelease();
    return info;
}

bool ArchieveTurnMaxResultInfo::init()
{
    archieveTurnMaxRenewTable(m_first);
    archieveTurnMaxRenewTable(m_second);
    archieveTurnMaxRenewTable(m_third);
    return true;
}

ArchieveTurnMaxResultInfo::~ArchieveTurnMaxResultInfo()
{
    archieveTurnMaxReleaseTable(m_first);
    archieveTurnMaxReleaseTable(m_second);
    archieveTurnMaxReleaseTable(m_third);
}
