#include "Classes/app/NativeCallbackHandler.h"

#include "Classes/app/BaseScene.h"
#include "Classes/app/InterfaceLayer.h"
#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"

namespace {

NativeCallbackHandler*& nativeCallbackHandlerInstance()
{
    static NativeCallbackHandler* instance = nullptr;
    return instance;
}

} // namespace

NativeCallbackHandler* NativeCallbackHandler::shared()
{
    NativeCallbackHandler*& instance = nativeCallbackHandlerInstance();
    if (!instance)
        instance = new NativeCallbackHandler();
    return instance;
}

void NativeCallbackHandler::purgeShared()
{
    NativeCallbackHandler*& instance = nativeCallbackHandlerInstance();
    if (instance)
        instance->release();
    instance = nullptr;
}

NativeCallbackHandler::~NativeCallbackHandler()
{
    engine::CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(this);
}

void NativeCallbackHandler::update(float /*dt*/)
{
    if (!m_backRequested)
        return;
    sendBackRequestToRunningScene();
    m_backRequested = false;
}

void sendBackRequestToRunningScene()
{
    if (InterfaceLayer::shared()->isBlocked())
        return;
    BaseScene* scene = dynamic_cast<BaseScene*>(engine::CCDirector::sharedDirector()->getRunningScene());
    if (scene && scene->isInitialized() && scene->isInputEnabled())
        scene->cancelAndBack();
}
