#include "Classes/net/ArchieveTurnMaxResultInfo.h"

ArchieveTurnMaxResultInfo* ArchieveTurnMaxResultInfo::shared()
{
    static ArchieveTurnMaxResultInfo* info = [] {
        ArchieveTurnMaxResultInfo* made = new ArchieveTurnMaxResultInfo();
        made->init();
        return made;
    }();
    return info;
}

bool ArchieveTurnMaxResultInfo::init()
{
    if (!PlayRecordInfo::init()) return false;
    renewTable(m_second);
    renewTable(m_third);
    return true;
}

ArchieveTurnMaxResultInfo::~ArchieveTurnMaxResultInfo()
{
    releaseTable(m_second);
    releaseTable(m_third);
}
