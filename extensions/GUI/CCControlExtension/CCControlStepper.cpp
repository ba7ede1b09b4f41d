#include "extensions/GUI/CCControlExtension/CCControlStepper.h"
#include "extensions/GUI/CCControlExtension/CCControlUtils.h"

#include "engine/CCScheduler.h"
#include "engine/label_nodes/CCLabelTTF.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/touch_dispatcher/CCTouch.h"

namespace engine::extension {

namespace {
const ccColor3B kStepperLabelEnabled = {55, 55, 55};
const ccColor3B kStepperLabelDisabled = {147, 147, 147};
const ccColor3B kStepperPressed = {166, 166, 166};
const ccColor3B kStepperReleased = {255, 255, 255};
const char* const kStepperFont = "CourierNewPSMT";
constexpr float kStepperFontSize = 40.0f;

} // namespace

CCControlStepper::CCControlStepper() = default;

CCControlStepper::~CCControlStepper()
{
    unscheduleAllSelectors();
    CC_SAFE_RELEASE(m_minusSprite);
    CC_SAFE_RELEASE(m_plusSprite);
    CC_SAFE_RELEASE(m_minusLabel);
    CC_SAFE_RELEASE(m_plusLabel);
}

CCControlStepper* CCControlStepper::create(CCSprite* minusSprite, CCSprite* plusSprite)
{
    CCControlStepper* stepper = new CCControlStepper();
    if (!stepper->initWithMinusSpriteAndPlusSprite(minusSprite, plusSprite)) {
        delete stepper;
        return nullptr;
    }
    stepper->autorelease();
    return stepper;
}

bool CCControlStepper::initWithMinusSpriteAndPlusSprite(CCSprite* minusSprite, CCSprite* plusSprite)
{
    if (!CCControl::init() || !minusSprite || !plusSprite)
        return false;
    setTouchEnabled(true);
    m_autorepeat = true;
    m_continuous = true;
    m_minimumValue = 0.0;
    m_maximumValue = 100.0;
    m_value = 0.0;
    m_stepValue = 1.0;
    m_wraps = false;
    setIgnoreAnchorPointForPosition(false);

    setMinusSprite(minusSprite);
    const CCSize minusSize = minusSprite->getContentSize();
    minusSprite->setPosition(CCPoint(minusSize.width / 2, minusSize.height / 2));
    addChild(minusSprite);
    setMinusLabel(CCLabelTTF::create("-", kStepperFont, kStepperFontSize));
    if (m_minusLabel) {
        m_minusLabel->setColor(kStepperLabelDisabled);
        m_minusLabel->setPosition(CCPoint(minusSize.width / 2, minusSize.height / 2));
        minusSprite->addChild(m_minusLabel);
    }

    setPlusSprite(plusSprite);
    const CCSize plusSize = plusSprite->getContentSize();
    plusSprite->setPosition(CCPoint(minusSize.width + plusSize.width / 2, minusSize.height / 2));
    addChild(plusSprite);
    setPlusLabel(CCLabelTTF::create("+", kStepperFont, kStepperFontSize));
    if (m_plusLabel) {
        m_plusLabel->setColor(kStepperLabelEnabled);
        m_plusLabel->setPosition(CCPoint(plusSize.width / 2, plusSize.height / 2));
        plusSprite->addChild(m_plusLabel);
    }

    const CCRect bounds = controlRectUnion(minusSprite->getBoundingBox(), plusSprite->getBoundingBox());
    setContentSize(CCSize(minusSize.width + plusSize.width, bounds.size.height));
    return true;
}

void CCControlStepper::setMinusSprite(CCSprite* sprite) { controlAssignRetained(m_minusSprite, sprite); }
void CCControlStepper::setPlusSprite(CCSprite* sprite) { controlAssignRetained(m_plusSprite, sprite); }
void CCControlStepper::setMinusLabel(CCLabelTTF* label) { controlAssignRetained(m_minusLabel, label); }
void CCControlStepper::setPlusLabel(CCLabelTTF* label) { controlAssignRetained(m_plusLabel, label); }

void CCControlStepper::setWraps(bool wraps)
{
    m_wraps = wraps;
    if (m_wraps) {
        if (m_minusLabel)
            m_minusLabel->setColor(kStepperLabelEnabled);
        if (m_plusLabel)
            m_plusLabel->setColor(kStepperLabelEnabled);
    }
    setValue(m_value);
}

void CCControlStepper::setMinimumValue(double value)
{
    m_minimumValue = value;
    setValue(m_value);
}

void CCControlStepper::setMaximumValue(double value)
{
    m_maximumValue = value;
    setValue(m_value);
}

void CCControlStepper::setValue(double value) { setValueWithSendingEvent(value, true); }

void CCControlStepper::setValueWithSendingEvent(double value, bool send)
{
    if (value < m_minimumValue)
        value = m_wraps ? m_maximumValue : m_minimumValue;
    else if (value > m_maximumValue)
        value = m_wraps ? m_minimumValue : m_maximumValue;
    m_value = value;
    if (!m_wraps) {
        if (m_minusLabel)
            m_minusLabel->setColor(value == m_minimumValue ? kStepperLabelDisabled : kStepperLabelEnabled);
        if (m_plusLabel)
            m_plusLabel->setColor(value == m_maximumValue ? kStepperLabelDisabled : kStepperLabelEnabled);
    }
    if (send)
        sendActionsForControlEvents(CCControlEventValueChanged);
}

void CCControlStepper::updateLayoutUsingTouchLocation(const CCPoint& location)
{
    const float minusWidth = m_minusSprite->getContentSize().width;
    if (location.x < minusWidth && m_value > m_minimumValue) {
        m_touchedPart = kCCControlStepperPartMinus;
        m_minusSprite->setColor(kStepperPressed);
        m_plusSprite->setColor(kStepperReleased);
    } else if (location.x >= minusWidth && m_value < m_maximumValue) {
        m_touchedPart = kCCControlStepperPartPlus;
        m_minusSprite->setColor(kStepperReleased);
        m_plusSprite->setColor(kStepperPressed);
    } else {
        m_touchedPart = kCCControlStepperPartNone;
        m_minusSprite->setColor(kStepperReleased);
        m_plusSprite->setColor(kStepperReleased);
    }
}

void CCControlStepper::startAutorepeat()
{
    m_autorepeatCount = -1;
    schedule(schedule_selector(CCControlStepper::update), kAutorepeatInterval, kCCRepeatForever, kAutorepeatDelay);
}

void CCControlStepper::stopAutorepeat() { unschedule(schedule_selector(CCControlStepper::update)); }

void CCControlStepper::update(float)
{
    m_autorepeatCount += 1;
    if (m_autorepeatCount < kAutorepeatIncreaseTimeIncrement && m_autorepeatCount % 3 != 0)
        return;
    if (m_touchedPart == kCCControlStepperPartMinus)
        setValueWithSendingEvent(m_value - m_stepValue, m_continuous);
    else if (m_touchedPart == kCCControlStepperPartPlus)
        setValueWithSendingEvent(m_value + m_stepValue, m_continuous);
}

bool CCControlStepper::touchBegan(CCTouch* touch, CCEvent*)
{
    if (!isTouchInside(touch) || !isEnabled() || !isVisible())
        return false;
    updateLayoutUsingTouchLocation(getTouchLocation(touch));
    m_touchInsideFlag = true;
    if (m_autorepeat)
        startAutorepeat();
    return true;
}

void CCControlStepper::touchMoved(CCTouch* touch, CCEvent*)
{
    if (isTouchInside(touch)) {
        updateLayoutUsingTouchLocation(getTouchLocation(touch));
        if (!m_touchInsideFlag) {
            m_touchInsideFlag = true;
            if (m_autorepeat)
                startAutorepeat();
        }
    } else {
        m_touchInsideFlag = false;
        m_touchedPart = kCCControlStepperPartNone;
        m_minusSprite->setColor(kStepperReleased);
        m_plusSprite->setColor(kStepperReleased);
        if (m_autorepeat)
            stopAutorepeat();
    }
}

void CCControlStepper::touchEnded(CCTouch* touch, CCEvent*)
{
    m_minusSprite->setColor(kStepperReleased);
    m_plusSprite->setColor(kStepperReleased);
    if (m_autorepeat)
        stopAutorepeat();
    if (isTouchInside(touch)) {
        const CCPoint location = getTouchLocation(touch);
        setValue(m_value + (location.x < m_minusSprite->getContentSize().width ? -m_stepValue : m_stepValue));
    }
}

} // namespace engine::extension
