#include "Classes/net/UserTeamInfo.h"

#include "Classes/data/DefineMst.h"
#include "Classes/data/text/TextManager.h"
#include "platform/clock/DeviceClock.h"

#include <algorithm>

namespace {

// a + b, held at the limit; `within` tells whether the sum stayed within it. Summed in 64 bits
// so that no amount wraps.
int userTeamInfoAddCapped(int a, int b, int limit, bool& within)
{
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    within = sum <= limit;
    return within ? static_cast<int>(sum) : limit;
}

}  // namespace

UserTeamInfo* UserTeamInfo::shared()
{
    static UserTeamInfo* info = new UserTeamInfo();
    return info;
}

std::string UserTeamInfo::getTeamMessage() const
{
    if (m_teamMessage == kDefaultMessageKey) {
        return TextManager::shared()->getText(m_teamMessage);
    }
    return m_teamMessage;
}

bool UserTeamInfo::addGil(int amount)
{
    bool within = false;
    m_gil = userTeamInfoAddCapped(m_gil, amount, DefineMst::shared()->getInt("GIL_POSSESSION_LIMIT"), within);
    return within;
}

void UserTeamInfo::subtractGil(int amount)
{
    const std::int64_t rest = static_cast<std::int64_t>(m_gil) - amount;
    m_gil = static_cast<int>(std::max<std::int64_t>(rest, 0));
}

bool UserTeamInfo::addEnergy(int amount)
{
    bool within = false;
    m_energy = userTeamInfoAddCapped(m_energy, amount, DefineMst::shared()->getInt("ENERGY_POSSESSION_LIMIT"), within);
    return within;
}

void UserTeamInfo::updateEnergy()
{
    UserPointBase::advance(m_energy, m_maxEnergy, m_energyRemainSeconds, m_energyUpdatedAt,
                           DefineMst::shared()->getRecoverTimeAction(), platform::DeviceClock::now());
}

void UserTeamInfo::reset()
{
    m_level = 1;
    m_exp = 0;
    m_gil = 0;
    m_friendPoints = 0;
    m_energy = 0;
    m_maxEnergy = 0;
    m_energyRemainSeconds = 0;
    m_energyUpdatedAt = 0;
    m_teamValue1 = m_teamValue2 = m_teamValue3 = m_teamValue4 = m_teamValue5 = m_teamValue6 = 0;
    m_teamValue7 = m_teamValue8 = 0;
    m_teamMessage.clear();
    m_colosseumOrbs.reset();
    m_eventOrbs.reset();
}

