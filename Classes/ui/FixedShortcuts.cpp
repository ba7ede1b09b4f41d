#include "Classes/ui/FixedShortcuts.h"

#include "Classes/net/UserTempOperationSwitchInfo.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/util/platform/PlatformHelpers.h"

void slideInLayerWithDelay(int layerIndex, float delayAfter)
{
    GameLayer::shared()->slideInLayerFromRight(layerIndex, 0.3f, delayAfter);
}

void clearSuspendSlot(const std::string& slotName)
{
    saveUserDefault(slotName, "none");
}

void clearFieldMissionSuspend()
{
    clearSuspendSlot("SuspendFieldMission");
}

void clearTempOperationSwitches()
{
    if (UserTempOperationSwitchInfo::hasShared())
        UserTempOperationSwitchInfo::shared()->discard();
}
