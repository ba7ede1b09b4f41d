#include "Classes/net/NativeCallbackHandler.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/InterfaceLayer.h"

#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"

NativeCallbackHandler* NativeCallbackHandler::create()
{
    NativeCallbackHandler* handler = new NativeCallbackHandler();
    handler->autorelease();
    return handler;
}

NativeCallbackHandler* NativeCallbackHandler::startShared()
{
    static NativeCallbackHandler* handler = [] {
        NativeCallbackHandler* made = new NativeCallbackHandler();
        engine::CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(made, 0, false);
        return made;
    }();
    return handler;
}

NativeCallbackHandler::~NativeCallbackHandler()
{
    engine::CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(this);
}

void NativeCallbackHandler::update(float)
{
    if (!backRequested) return;
    const bool locked = InterfaceLayer::hasShared() && InterfaceLayer::shared()->isBlocked();
    auto* scene = dynamic_cast<GameScene*>(engine::CCDirector::sharedDirector()->getRunningScene());
    if (!locked && scene && scene->isInitialized() && scene->isInputEnabled()) scene->cancelAndBack();
    backRequested = false;
}
