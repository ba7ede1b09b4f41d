#include "Classes/net/UserConfigInfo.h"

UserConfigInfo* UserConfigInfo::shared()
{
    static UserConfigInfo* info = new UserConfigInfo();
    return info;
}

void UserConfigInfo::resetUnitLockRank()
{
    m_unitLockRank = std::to_string(4) + "," + std::to_string(5);
}
