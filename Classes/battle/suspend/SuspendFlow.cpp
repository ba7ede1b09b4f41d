#include "Classes/battle/suspend/SuspendFlow.h"

#include "Classes/net/SaveData.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "engine/platform/PlatformUserDefaults.h"

namespace {

const char* const kResumeCountKey = "suspend_restart_cnt";

bool belowRestartLimit()
{
    return getResumeCount() < kSuspendRestartLimit;
}

bool holds(const char* slotName)
{
    return SuspendManager::shared()->hasSuspendSlot(slotName);
}

}  // namespace

bool hasTownSlot()
{
    return holds(kSuspendTownSlot) && belowRestartLimit();
}

bool hasFieldMissionSlot()
{
    return holds(kSuspendFieldMissionSlot) && belowRestartLimit();
}

bool hasFieldMissionBattleSlots()
{
    return holds(kSuspendFieldMissionBattleSlot) && holds(kSuspendFieldMissionBattleReadySlot);
}

bool hasWaveMissionSlots()
{
    return holds(kSuspendWaveMissionSlot) && holds(kSuspendWaveMissionReadySlot) && belowRestartLimit();
}

void clearTownSlot()
{
    SuspendManager::shared()->clearSuspendSlot(kSuspendTownSlot);
}

void clearFieldMissionSlot()
{
    SuspendManager::shared()->clearSuspendSlot(kSuspendFieldMissionSlot);
}

void clearWaveMissionSlot()
{
    SuspendManager::shared()->clearSuspendSlot(kSuspendWaveMissionSlot);
}

void clearFieldMissionBattleSlots()
{
    SuspendManager::shared()->clearSuspendSlots({kSuspendFieldMissionBattleSlot, kSuspendFieldMissionBattleReadySlot});
}

void clearFieldMissionSuspend()
{
    clearFieldMissionSlot();
}

void writeSuspendSlotPair(engine::CCArray* battleRecords, const std::string& battleSlot,
                          engine::CCArray* readyRecords, const std::string& readySlot)
{
    SuspendManager::shared()->writeSuspendSlots(
        {SuspendSlotWrite{battleRecords, battleSlot, battleSlot}, SuspendSlotWrite{readyRecords, readySlot, readySlot}});
}

int getResumeCount()
{
    return StrToInt(loadUserDefault(kResumeCountKey).value_or(""));
}

void countResumeStart()
{
    saveUserDefault(kResumeCountKey, std::to_string(getResumeCount() + 1));
}

void resetResumeCount()
{
    saveUserDefault(kResumeCountKey, "0");
}

bool isSuspendRestartValid()
{
    return loadUserDefault("suspend_restart_flg").value_or("") == "valid";
}

std::string getMissionSuspend()
{
    return loadUserDefault("mission_suspend").value_or("");
}

std::string decodeMissionSuspend(const std::string& keyName)
{
    return SaveData::shared()->loadMissionSuspend(keyName);
}

std::string getDungeonEventState()
{
    return loadUserDefault("dungeon_event_state").value_or("");
}

bool hasScreenSize()
{
    // Whatever kind of value it is.
    return engine::platform::PlatformUserDefaults::standard().hasKey("screen_size");
}
