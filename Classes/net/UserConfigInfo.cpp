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

void UserConfigInfo::resetToDefaults()
{
    static constexpr int kDefaults[] = {10, 10, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 1, 0, 3, 1, 1, 0, 1};
    int* const fields[] = {&m_option1,  &m_option2,  &m_option3,  &m_option4,  &m_option5,  &m_option6,  &m_option7,
                           &m_option8,  &m_option9,  &m_option10, &m_option11, &m_option12, &m_option13, &m_option14,
                           &m_option15, &m_option16, &m_option17, &m_option18, &m_option19};
    for (std::size_t i = 0; i < sizeof(kDefaults) / sizeof(kDefaults[0]); ++i) *fields[i] = kDefaults[i];
    resetUnitLockRank();
    m_option20 = -1;
    m_option21 = 1;
    m_option22 = 1;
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
