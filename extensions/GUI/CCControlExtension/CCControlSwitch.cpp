#include "extensions/GUI/CCControlExtension/CCControlSwitch.h"

#include "engine/actions/CCActionTween.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "extensions/GUI/CCControlExtension/CCControlSwitchSprite.h"

namespace engine::extension {

namespace {
const ccColor3B kSwitchThumbPressed = {166, 166, 166};
const ccColor3B kSwitchThumbReleased = {255, 255, 255};
} // namespace

CCControlSwitch::CCControlSwitch() = default;

CCControlSwitch::~CCControlSwitch() { CC_SAFE_RELEASE(m_switchSprite); }

CCControlSwitch* CCControlSwitch::create(CCSprite* mask, CCSprite* onSprite, CCSprite* offSprite, CCSprite* thumb)
{
    return create(mask, onSprite, offSprite, thumb, nullptr, nullptr);
}

CCControlSwitch* CCControlSwitch::create(CCSprite* mask, CCSprite* onSprite, CCSprite* offSprite, CCSprite* thumb,
                                         CCLabelTTF* onLabel, CCLabelTTF* offLabel)
{
    CCControlSwitch* control = new CCControlSwitch();
    if (!control->initWithMaskSprite(mask, onSprite, offSprite, thumb, onLabel, offLabel)) {
        delete control;
        return nullptr;
    }
    control->autorelease();
    return control;
}

bool CCControlSwitch::initWithMaskSprite(CCSprite* mask, CCSprite* onSprite, CCSprite* offSprite, CCSprite* thumb,
                                         CCLabelTTF* onLabel, CCLabelTTF* offLabel)
{
    if (!CCControl::init())
        return false;
    setTouchEnabled(true);
    m_on = true;
    CC_SAFE_RELEASE_NULL(m_switchSprite);
    m_switchSprite = new CCControlSwitchSprite();
    if (!m_switchSprite->initWithMaskSprite(mask, onSprite, offSprite, thumb, onLabel, offLabel))
        return false;
    const CCSize size = m_switchSprite->getContentSize();
    m_switchSprite->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(m_switchSprite);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setContentSize(size);
    return true;
}

void CCControlSwitch::setOn(bool on, bool animated)
{
    m_on = on;
    const float target = on ? m_switchSprite->getOnPosition() : m_switchSprite->getOffPosition();
    if (animated)
        m_switchSprite->runAction(
            CCActionTween::create(kToggleDuration, "sliderXPosition", m_switchSprite->getSliderXPosition(), target));
    else
        m_switchSprite->setSliderXPosition(target);
    sendActionsForControlEvents(CCControlEventValueChanged);
}

void CCControlSwitch::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_switchSprite)
        m_switchSprite->setOpacity(enabled ? 255 : 128);
}

bool CCControlSwitch::touchBegan(CCTouch* touch, CCEvent*)
{
    if (!isTouchInside(touch) || !isEnabled() || !isVisible())
        return false;
    m_moved = false;
    m_initialTouchXPosition = getTouchLocation(touch).x - m_switchSprite->getSliderXPosition();
    m_switchSprite->getThumbSprite()->setColor(kSwitchThumbPressed);
    m_switchSprite->needsLayout();
    return true;
}

void CCControlSwitch::touchMoved(CCTouch* touch, CCEvent*)
{
    m_moved = true;
    m_switchSprite->setSliderXPosition(getTouchLocation(touch).x - m_initialTouchXPosition);
}

void CCControlSwitch::finishTouch(CCTouch* touch)
{
    m_switchSprite->getThumbSprite()->setColor(kSwitchThumbReleased);
    if (m_moved)
        setOn(getTouchLocation(touch).x >= m_switchSprite->getContentSize().width / 2, true);
    else
        setOn(!m_on, true);
}

void CCControlSwitch::touchEnded(CCTouch* touch, CCEvent*) { finishTouch(touch); }

void CCControlSwitch::touchCancelled(CCTouch* touch, CCEvent*) { finishTouch(touch); }

} // namespace engine::extension
