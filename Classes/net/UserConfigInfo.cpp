#include "Classes/net/UserConfigInfo.h"

#include "Classes/util/text/ConvertHelpers.h"

#include <algorithm>
#include <vector>

UserConfigInfo* UserConfigInfo::shared()
{
    static UserConfigInfo* info = new UserConfigInfo();
    return info;
}

void UserConfigInfo::resetUnitLockRank()
{
    m_unitLockRank = std::to_string(4) + "," + std::to_string(5);
}

void UserConfigInfo::addUnitLockRank(int rank)
{
    std::vector<int> ranks = tokenizeToInts(m_unitLockRank, ",");
    if (std::find(ranks.begin(), ranks.end(), rank) != ranks.end()) return;
    if (rank == -1) {
        m_unitLockRank = "-1";
        return;
    }
    std::string list;
    for (int kept : ranks) {
        if (kept == -1) continue;
        if (!list.empty()) list += ",";
        list += std::to_string(kept);
    }
    if (!list.empty()) list += ",";
    m_unitLockRank = list + std::to_string(rank);
}
