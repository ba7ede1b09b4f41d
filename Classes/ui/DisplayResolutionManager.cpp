#include "Classes/ui/DisplayResolutionManager.h"

#include "Classes/data/ResourceLocale.h"

#include "engine/CCDirector.h"
#include "engine/platform/CCEGLView.h"
#include "engine/support/CCUserDefault.h"

#include <utility>

namespace {
DisplayResolutionManager* displayResolutionInstance = nullptr;

std::function<void()>& displayResolutionChangeHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void DisplayResolutionManager::setModeChangeHook(std::function<void()> hook)
{
    displayResolutionChangeHook() = std::move(hook);
}

void DisplayResolutionManager::setResolutionMode(bool hd)
{
    if (hd == m_hd)
        return;
    m_hd = hd;
    engine::CCDirector::sharedDirector()->setContentScaleFactor(hd ? kSdInHdScale : 1.0f);
    engine::CCUserDefault::sharedUserDefault()->setStringForKey(kResolutionKey, hd ? "HD" : "SD");
    if (displayResolutionChangeHook())
        displayResolutionChangeHook()();
    m_modeChanged = true;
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
