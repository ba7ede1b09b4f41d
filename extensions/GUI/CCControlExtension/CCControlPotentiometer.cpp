#include "extensions/GUI/CCControlExtension/CCControlPotentiometer.h"

#include "engine/misc_nodes/CCProgressTimer.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <algorithm>
#include <cmath>

namespace engine::extension {

namespace {
const ccColor3B kPotentiometerPressed = {166, 166, 166};
const ccColor3B kPotentiometerReleased = {255, 255, 255};
} // namespace

CCControlPotentiometer::CCControlPotentiometer() = default;

CCControlPotentiometer::~CCControlPotentiometer()
{
    CC_SAFE_RELEASE(m_thumbSprite);
    CC_SAFE_RELEASE(m_progressTimer);
}

CCControlPotentiometer* CCControlPotentiometer::create(const char* trackFile, const char* progressFile,
                                                       const char* thumbFile)
{
    CCSprite* progressSprite = CCSprite::create(progressFile);
    CCProgressTimer* timer = progressSprite ? CCProgressTimer::create(progressSprite) : nullptr;
    CCControlPotentiometer* knob = new CCControlPotentiometer();
    if (!knob->initWithTrackSprite(CCSprite::create(trackFile), timer, CCSprite::create(thumbFile))) {
        delete knob;
        return nullptr;
    }
    knob->autorelease();
    return knob;
}

bool CCControlPotentiometer::initWithTrackSprite(CCSprite* track, CCProgressTimer* progressTimer, CCSprite* thumb)
{
    if (!CCControl::init() || !track || !progressTimer || !thumb)
        return false;
    setTouchEnabled(true);
    setProgressTimer(progressTimer);
    setThumbSprite(thumb);
    thumb->setPosition(progressTimer->getPosition());
    addChild(thumb, 2);
    addChild(progressTimer, 1);
    addChild(track);
    setContentSize(track->getContentSize());
    m_minimumValue = 0.0f;
    m_maximumValue = 1.0f;
    setValue(0.0f);
    return true;
}

void CCControlPotentiometer::setThumbSprite(CCSprite* sprite)
{
    if (m_thumbSprite == sprite)
        return;
    CC_SAFE_RETAIN(sprite);
    CC_SAFE_RELEASE(m_thumbSprite);
    m_thumbSprite = sprite;
}

void CCControlPotentiometer::setProgressTimer(CCProgressTimer* timer)
{
    if (m_progressTimer == timer)
        return;
    CC_SAFE_RETAIN(timer);
    CC_SAFE_RELEASE(m_progressTimer);
    m_progressTimer = timer;
}

void CCControlPotentiometer::setValue(float value)
{
    value = std::max(m_minimumValue, std::min(m_maximumValue, value));
    m_value = value;
    const float percent = (value - m_minimumValue) / (m_maximumValue - m_minimumValue);
    m_progressTimer->setPercentage(percent * 100.0f);
    m_thumbSprite->setRotation(percent * 360.0f);
    sendActionsForControlEvents(CCControlEventValueChanged);
}

void CCControlPotentiometer::setMinimumValue(float value)
{
    m_minimumValue = value;
    if (value >= m_maximumValue)
        m_maximumValue = value + 1.0f;
    setValue(m_maximumValue);
}

void CCControlPotentiometer::setMaximumValue(float value)
{
    m_maximumValue = value;
    if (value <= m_minimumValue)
        m_minimumValue = value - 1.0f;
    setValue(m_minimumValue);
}

void CCControlPotentiometer::setEnabled(bool enabled)
{
    CCControl::setEnabled(enabled);
    if (m_thumbSprite)
        m_thumbSprite->setOpacity(enabled ? 255 : 128);
}

bool CCControlPotentiometer::isTouchInside(CCTouch* touch)
{
    const float distance = CCPointDistance(m_progressTimer->getPosition(), getTouchLocation(touch));
    const CCSize& size = getContentSize();
    return distance < std::min(size.width, size.height) / 2.0f;
}

bool CCControlPotentiometer::touchBegan(CCTouch* touch, CCEvent*)
{
    if (!isTouchInside(touch) || !isEnabled() || !isVisible())
        return false;
    m_previousLocation = getTouchLocation(touch);
    setSelected(true);
    m_thumbSprite->setColor(kPotentiometerPressed);
    return true;
}

float CCControlPotentiometer::angleTurned(const CCPoint& centre, const CCPoint& previous,
                                          const CCPoint& location) const
{
    // Angles from the +y axis, clockwise positive: atan2 takes x first.
    const float now = std::atan2(location.x - centre.x, location.y - centre.y);
    const float before = std::atan2(previous.x - centre.x, previous.y - centre.y);
    float degrees = (now - before) * 180.0f / 3.14159265358979f;
    if (degrees > 180.0f)
        degrees -= 360.0f;
    else if (degrees < -180.0f)
        degrees += 360.0f;
    return degrees;
}

void CCControlPotentiometer::touchMoved(CCTouch* touch, CCEvent*)
{
    const CCPoint location = getTouchLocation(touch);
    const float degrees = angleTurned(m_progressTimer->getPosition(), m_previousLocation, location);
    setValue(m_value + degrees / 360.0f * (m_maximumValue - m_minimumValue));
    m_previousLocation = location;
}

void CCControlPotentiometer::touchEnded(CCTouch*, CCEvent*)
{
    m_thumbSprite->setColor(kPotentiometerReleased);
    setSelected(false);
}

} // namespace engine::extension
