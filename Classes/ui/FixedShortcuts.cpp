#include "Classes/ui/FixedShortcuts.h"

#include "Classes/net/UserTempOperationSwitchInfo.h"
#include "Classes/ui/GameLayer.h"

void slideInLayerWithDelay(int layerIndex, float delayAfter)
{
    GameLayer::shared()->slideInLayerFromRight(layerIndex, 0.3f, delayAfter);
}

void clearTempOperationSwitches()
{
    if (UserTempOperationSwitchInfo::hasShared())
        UserTempOperationSwitchInfo::shared()->discard();
}
