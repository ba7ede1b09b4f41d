#include "Classes/net/UpdateInfo.h"

#include "Classes/data/DefineMst.h"
#include "Classes/net/ServerTimeInfo.h"

UpdateInfo* UpdateInfo::shared()
{
    static UpdateInfo* info = new UpdateInfo();
    return info;
}

bool UpdateInfo::isDue(std::int64_t& next, const char* marginName)
{
    const std::int64_t now = getServerTime();
    if (now < next) return false;
    next = now + DefineMst::shared()->getInt(marginName);
    return true;
}

bool UpdateInfo::isHomeRoutineDue() { return isDue(m_nextHomeRoutine, "HOME_ROUTINE_MARGIN_TIME"); }
bool UpdateInfo::isWorldRoutineDue() { return isDue(m_nextWorldRoutine, "WORLD_ROUTINE_MARGIN_TIME"); }
bool UpdateInfo::isEventRoutineDue() { return isDue(m_nextEventRoutine, "EVENT_ROUTINE_MARGIN_TIME"); }
bool UpdateInfo::isFriendSuggestDue() { return isDue(m_nextFriendSuggest, "FRIEND_SUGGEST_MARGIN_TIME"); }
bool UpdateInfo::isRaidMenuRoutineDue() { return isDue(m_nextRaidMenuRoutine, "RAID_MENU_ROUTINE_MARGIN_TIME"); }

void UpdateInfo::setNextHomeRoutine(std::int64_t seconds) { m_nextHomeRoutine = getServerTime() + seconds; }
void UpdateInfo::setNextWorldRoutine(std::int64_t seconds) { m_nextWorldRoutine = getServerTime() + seconds; }
void UpdateInfo::setNextEventRoutine(std::int64_t seconds) { m_nextEventRoutine = getServerTime() + seconds; }
void UpdateInfo::setNextGachaRoutine(std::int64_t seconds) { m_nextGachaRoutine = getServerTime() + seconds; }
void UpdateInfo::setNextFriendSuggest(std::int64_t seconds) { m_nextFriendSuggest = getServerTime() + seconds; }
void UpdateInfo::setNextRaidMenuRoutine(std::int64_t seconds) { m_nextRaidMenuRoutine = getServerTime() + seconds; }
