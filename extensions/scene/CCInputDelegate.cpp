#include "extensions/scene/CCInputDelegate.h"

#include "engine/CCDirector.h"
#include "engine/keypad_dispatcher/CCKeypadDispatcher.h"
#include "engine/platform/CCAccelerometer.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"

namespace engine::extension {

void CCInputDelegate::setTouchEnabled(bool enabled)
{
    if (enabled == m_touchEnabled) {
        return;
    }
    m_touchEnabled = enabled;
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    if (enabled) {
        if (m_touchMode != 0) {
            dispatcher->addTargetedDelegate(this, m_touchPriority, true);
        } else {
            dispatcher->addStandardDelegate(this, 0);
        }
    } else {
        dispatcher->removeDelegate(this);
    }
}

void CCInputDelegate::setTouchMode(int mode)
{
    if (mode == m_touchMode) {
        return;
    }
    m_touchMode = mode;
    if (m_touchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void CCInputDelegate::setTouchPriority(int priority)
{
    if (priority == m_touchPriority) {
        return;
    }
    m_touchPriority = priority;
    if (m_touchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void CCInputDelegate::setAccelerometerEnabled(bool enabled)
{
    if (enabled == m_accelerometerEnabled) {
        return;
    }
    m_accelerometerEnabled = enabled;
    CCDirector::sharedDirector()->getAccelerometer()->setDelegate(enabled ? this : nullptr);
}

void CCInputDelegate::setKeypadEnabled(bool enabled)
{
    if (enabled == m_keypadEnabled) {
        return;
    }
    m_keypadEnabled = enabled;
    CCKeypadDispatcher* dispatcher = CCDirector::sharedDirector()->getKeypadDispatcher();
    if (enabled) {
        dispatcher->addDelegate(this);
    } else {
        dispatcher->removeDelegate(this);
    }
}

}  // namespace engine::extension
