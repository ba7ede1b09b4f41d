#include "Classes/ui/DisplayResolutionManager.h"

#include "Classes/data/ResourceLocale.h"

#include "engine/CCDirector.h"
#include "engine/platform/CCEGLView.h"
#include "engine/support/CCUserDefault.h"

namespace {
DisplayResolutionManager* displayResolutionInstance = nullptr;
}

DisplayResolutionManager* DisplayResolutionManager::shared()
{
    if (!displayResolutionInstance) {
        displayResolutionInstance = new DisplayResolutionManager();
        // The file loaders pick "_HD" files by the same switch.
        ResourceLocale::setHDSource([] { return DisplayResolutionManager::shared()->isHD(); });
    }
    return displayResolutionInstance;
}

void DisplayResolutionManager::purgeShared()
{
    if (displayResolutionInstance)
        displayResolutionInstance->release();
    displayResolutionInstance = nullptr;
}

DisplayResolutionManager::DisplayResolutionManager()
{
    m_hd = engine::CCUserDefault::sharedUserDefault()->getStringForKey(kResolutionKey, "SD") == "HD";
    engine::CCEGLView* view = engine::CCDirector::sharedDirector()->getOpenGLView();
    if (view && view->getFrameSize().width >= kLargeScreenWidth)
        setLargeScreen(true);
}
