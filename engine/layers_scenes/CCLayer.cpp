#include "engine/layers_scenes/CCLayer.h"

#include "engine/CCDirector.h"
#include "engine/keypad_dispatcher/CCKeypadDispatcher.h"
#include "engine/platform/CCAccelerometer.h"
#include "engine/script_support/CCTouchScriptHandlerEntry.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"

namespace engine {

CCLayer::CCLayer()
{
    m_ignoreAnchorPointForPosition = true;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCLayer::~CCLayer()
{
    CC_SAFE_RELEASE(m_scriptTouchHandlerEntry);
    CC_SAFE_RELEASE(m_scriptKeypadHandlerEntry);
    CC_SAFE_RELEASE(m_scriptAccelerateHandlerEntry);
}

CCLayer* CCLayer::create()
{
    CCLayer* layer = new CCLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CCLayer::init()
{
    CCDirector* director = CCDirector::sharedDirector();
    if (!director)
        return false;
    setContentSize(director->getWinSize());
    m_touchEnabled = false;
    m_accelerometerEnabled = false;
    return true;
}

// ---------------------------------------------------------------------------------------
// Receiving. No script engine is installed, so nothing is offered to one first.

bool CCLayer::touchBegan(CCTouch*, CCEvent*) { return true; }
void CCLayer::touchMoved(CCTouch*, CCEvent*) {}
void CCLayer::touchEnded(CCTouch*, CCEvent*) {}
void CCLayer::touchCancelled(CCTouch*, CCEvent*) {}
void CCLayer::touchesBegan(CCSet*, CCEvent*) {}
void CCLayer::touchesMoved(CCSet*, CCEvent*) {}
void CCLayer::touchesEnded(CCSet*, CCEvent*) {}
void CCLayer::touchesCancelled(CCSet*, CCEvent*) {}
void CCLayer::didAccelerate(CCAcceleration*) {}
void CCLayer::keyBackClicked() {}
void CCLayer::keyMenuClicked() {}

// ---------------------------------------------------------------------------------------
// Touch

void CCLayer::registerWithTouchDispatcher()
{
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    if (m_scriptTouchHandlerEntry) {
        if (m_scriptTouchHandlerEntry->isMultiTouches())
            dispatcher->addStandardDelegate(this, 0);
        else
            dispatcher->addTargetedDelegate(this, m_scriptTouchHandlerEntry->getPriority(),
                                            m_scriptTouchHandlerEntry->getSwallowsTouches());
        return;
    }
    // All at once always registers at priority 0; the touch priority applies to the
    // one-by-one mode only.
    if (m_touchMode == kCCTouchesAllAtOnce)
        dispatcher->addStandardDelegate(this, 0);
    else
        dispatcher->addTargetedDelegate(this, m_touchPriority, true);
}

void CCLayer::registerScriptTouchHandler(int handler, bool isMultiTouches, int priority, bool swallowsTouches)
{
    unregisterScriptTouchHandler();
    m_scriptTouchHandlerEntry = CCTouchScriptHandlerEntry::create(handler, isMultiTouches, priority, swallowsTouches);
    m_scriptTouchHandlerEntry->retain();
}

void CCLayer::unregisterScriptTouchHandler()
{
    CC_SAFE_RELEASE_NULL(m_scriptTouchHandlerEntry);
}

bool CCLayer::isTouchEnabled() { return m_touchEnabled; }

void CCLayer::setTouchEnabled(bool enabled)
{
    if (enabled == m_touchEnabled)
        return;
    m_touchEnabled = enabled;
    if (!m_running)
        return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
}

void CCLayer::setTouchMode(ccTouchesMode mode)
{
    if (mode == m_touchMode)
        return;
    m_touchMode = mode;
    if (m_touchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

int CCLayer::getTouchMode() { return m_touchMode; }

void CCLayer::setTouchPriority(int priority)
{
    if (priority == m_touchPriority)
        return;
    m_touchPriority = priority;
    if (m_touchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

int CCLayer::getTouchPriority() { return m_touchPriority; }

// ---------------------------------------------------------------------------------------
// Accelerometer and keypad

bool CCLayer::isAccelerometerEnabled() { return m_accelerometerEnabled; }

void CCLayer::setAccelerometerEnabled(bool enabled)
{
    if (enabled == m_accelerometerEnabled)
        return;
    m_accelerometerEnabled = enabled;
    if (m_running)
        CCDirector::sharedDirector()->getAccelerometer()->setDelegate(enabled ? this : nullptr);
}

void CCLayer::setAccelerometerInterval(double interval)
{
    if (m_accelerometerEnabled && m_running)
        CCDirector::sharedDirector()->getAccelerometer()->setAccelerometerInterval(static_cast<float>(interval));
}

bool CCLayer::isKeypadEnabled() { return m_keypadEnabled; }

void CCLayer::setKeypadEnabled(bool enabled)
{
    if (enabled == m_keypadEnabled)
        return;
    m_keypadEnabled = enabled;
    if (!m_running)
        return;
    CCKeypadDispatcher* dispatcher = CCDirector::sharedDirector()->getKeypadDispatcher();
    if (enabled)
        dispatcher->addDelegate(this);
    else
        dispatcher->removeDelegate(this);
}

// ---------------------------------------------------------------------------------------
// Lifecycle

void CCLayer::onEnter()
{
    CCDirector* director = CCDirector::sharedDirector();
    // Registering before the children enter puts child layers and menus, registered after
    // it, ahead of this layer at equal priority.
    if (m_touchEnabled)
        registerWithTouchDispatcher();
    CCNode::onEnter();
    if (m_accelerometerEnabled)
        director->getAccelerometer()->setDelegate(this);
    if (m_keypadEnabled)
        director->getKeypadDispatcher()->addDelegate(this);
}

void CCLayer::onEnterTransitionFinished()
{
    if (m_accelerometerEnabled)
        CCDirector::sharedDirector()->getAccelerometer()->setDelegate(this);
    CCNode::onEnterTransitionFinished();
}

void CCLayer::onExit()
{
    CCDirector* director = CCDirector::sharedDirector();
    if (m_touchEnabled)
        director->getTouchDispatcher()->removeDelegate(this);
    if (m_accelerometerEnabled)
        director->getAccelerometer()->setDelegate(nullptr);
    if (m_keypadEnabled)
        director->getKeypadDispatcher()->removeDelegate(this);
    CCNode::onExit();
}

} // namespace engine
