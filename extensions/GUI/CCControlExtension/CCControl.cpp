#include "extensions/GUI/CCControlExtension/CCControl.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"

#include <algorithm>

namespace engine::extension {

CCControl::CCControl() = default;

CCControl::~CCControl()
{
    CC_SAFE_RELEASE(m_dispatchTable);
}

CCControl* CCControl::create()
{
    CCControl* control = new CCControl();
    if (!control->init()) {
        delete control;
        return nullptr;
    }
    control->autorelease();
    return control;
}

bool CCControl::init()
{
    if (!CCLayerRGBA::init())
        return false;
    m_state = CCControlStateNormal;
    setEnabled(true);
    setSelected(false);
    setHighlighted(false);
    setTouchPriority(1);
    CC_SAFE_RELEASE(m_dispatchTable);
    m_dispatchTable = new CCDictionary();
    return true;
}

void CCControl::onEnter() { CCLayerRGBA::onEnter(); }
void CCControl::onExit() { CCLayerRGBA::onExit(); }

void CCControl::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void CCControl::setOpacityModifyRGB(bool value)
{
    m_opacityModifyRGB = value;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(getChildren(), child)
    {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child))
            rgba->setOpacityModifyRGB(value);
    }
}

bool CCControl::isOpacityModifyRGB() { return m_opacityModifyRGB; }

CCControlState CCControl::getState() const { return m_state; }

void CCControl::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_state = enabled ? CCControlStateNormal : CCControlStateDisabled;
    needsLayout();
}

bool CCControl::isEnabled() { return m_enabled; }

void CCControl::setSelected(bool selected)
{
    m_selected = selected;
    needsLayout();
}

bool CCControl::isSelected() { return m_selected; }

void CCControl::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    needsLayout();
}

bool CCControl::isHighlighted() { return m_highlighted; }

void CCControl::needsLayout() {}

// ---------------------------------------------------------------------------------------
// Target-action pairs

CCArray* CCControl::dispatchListForControlEvent(CCControlEvent controlEvent)
{
    CCArray* list = static_cast<CCArray*>(m_dispatchTable->objectForIntKey(controlEvent));
    if (!list) {
        list = CCArray::createWithCapacity(1);
        m_dispatchTable->setObjectForIntKey(list, controlEvent);
    }
    return list;
}

void CCControl::sendActionsForControlEvents(CCControlEvent controlEvents)
{
    // A handler may add or remove handlers of the event being sent, or drop the last other
    // reference to this control: each walk goes over a retained copy of the list, and the
    // control is held for the whole call; once only this call holds it, nothing more is sent.
    retain();
    for (int i = 0; i < kControlEventTotalNumber && !isSingleReference(); ++i) {
        if (!(controlEvents & (1u << i)))
            continue;
        CCArray* list = new CCArray();
        list->initWithArray(dispatchListForControlEvent(1u << i));
        CCObject* object = nullptr;
        CCARRAY_FOREACH(list, object)
        {
            static_cast<CCInvocation*>(object)->invoke(this);
        }
        list->release();
    }
    release();
}

void CCControl::addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                    CCControlEvent controlEvents)
{
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        if (controlEvents & (1u << i))
            addTargetWithActionForControlEvent(target, action, 1u << i);
    }
}

void CCControl::addTargetWithActionForControlEvent(CCObject* target, SEL_CCControlHandler action,
                                                   CCControlEvent controlEvent)
{
    dispatchListForControlEvent(controlEvent)->addObject(CCInvocation::create(target, action, controlEvent));
}

void CCControl::removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                       CCControlEvent controlEvents)
{
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        if (controlEvents & (1u << i))
            removeTargetWithActionForControlEvent(target, action, 1u << i);
    }
}

void CCControl::removeTargetWithActionForControlEvent(CCObject* target, SEL_CCControlHandler action,
                                                      CCControlEvent controlEvent)
{
    CCArray* list = dispatchListForControlEvent(controlEvent);
    if (!target && !action) {
        list->removeAllObjects();
        return;
    }
    // Walk from the end so that removing keeps the indexes still to visit.
    for (unsigned int i = list->count(); i-- > 0;) {
        CCInvocation* invocation = static_cast<CCInvocation*>(list->objectAtIndex(i));
        const bool targetMatches = !target || invocation->getTarget() == target;
        const bool actionMatches = !action || invocation->getAction() == action;
        if (targetMatches && actionMatches)
            list->removeObjectAtIndex(i);
    }
}

// ---------------------------------------------------------------------------------------
// Touches

CCPoint CCControl::getTouchLocation(CCTouch* touch)
{
    return convertTouchToNodeSpace(touch);
}

bool CCControl::isTouchInside(CCTouch* touch)
{
    CCPoint location = touch->getLocation();
    if (CCNode* parent = getParent())
        location = parent->convertToNodeSpace(location);
    return getBoundingBox().containsPoint(location);
}

CCRect controlRectUnion(const CCRect& a, const CCRect& b)
{
    const float minX = std::min(a.getMinX(), b.getMinX());
    const float minY = std::min(a.getMinY(), b.getMinY());
    const float maxX = std::max(a.getMaxX(), b.getMaxX());
    const float maxY = std::max(a.getMaxY(), b.getMaxY());
    return CCRect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace engine::extension
