#include "extensions/GUI/CCControlExtension/CCControlHuePicker.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "extensions/GUI/CCControlExtension/CCControlUtils.h"

#include <cmath>

namespace engine::extension {

namespace {
constexpr float kHuePickerDegreesPerRadian = 57.29578f;
// Between the ring's outer edge and the knob's track.
constexpr float kHuePickerTrackInset = 15.0f;
} // namespace

CCControlHuePicker::CCControlHuePicker() = default;

CCControlHuePicker::~CCControlHuePicker()
{
    removeAllChildrenWithCleanup(true);
    CC_SAFE_RELEASE(m_background);
    CC_SAFE_RELEASE(m_slider);
}

CCControlHuePicker* CCControlHuePicker::create(CCNode* target, const CCPoint& position)
{
    CCControlHuePicker* picker = new CCControlHuePicker();
    if (!picker->initWithTargetAndPos(target, position)) {
        delete picker;
        return nullptr;
    }
    picker->autorelease();
    return picker;
}

bool CCControlHuePicker::initWithTargetAndPos(CCNode* target, const CCPoint& position)
{
    if (!CCControl::init())
        return false;
    setTouchEnabled(true);
    setBackground(CCControlUtils::addSpriteToTarget("huePickerBackground.png", target, position, CCPoint(0, 0)));
    setSlider(CCControlUtils::addSpriteToTarget("colourPicker.png", target, position, CCPoint(0.5f, 0.5f)));
    if (m_slider)
        m_slider->setPosition(CCPoint(position.x, position.y + backgroundSize().height / 2));
    m_startPos = position;
    m_hue = 0.0f;
    m_huePercentage = 0.0f;
    return true;
}

void CCControlHuePicker::setBackground(CCSprite* sprite)
{
    if (m_background == sprite)
        return;
    CC_SAFE_RETAIN(sprite);
    CC_SAFE_RELEASE(m_background);
    m_background = sprite;
}

void CCControlHuePicker::setSlider(CCSprite* sprite)
{
    if (m_slider == sprite)
        return;
    CC_SAFE_RETAIN(sprite);
    CC_SAFE_RELEASE(m_slider);
    m_slider = sprite;
}

CCSize CCControlHuePicker::backgroundSize() const
{
    return m_background ? m_background->getBoundingBox().size : CCSize(0, 0);
}

void CCControlHuePicker::setHue(float hue)
{
    m_hue = hue;
    setHuePercentage(hue / 360.0f);
}

void CCControlHuePicker::setHuePercentage(float percentage)
{
    m_huePercentage = percentage;
    m_hue = percentage * 360.0f;
    const CCSize size = backgroundSize();
    const CCPoint centre(m_startPos.x + size.width / 2, m_startPos.y + size.height / 2);
    const float radius = size.width / 2 - kHuePickerTrackInset;
    const float angle = (percentage * 360.0f - 180.0f) / kHuePickerDegreesPerRadian;
    if (m_slider)
        m_slider->setPosition(CCPoint(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)));
}

void CCControlHuePicker::setEnabled(bool enabled)
{
    CCControl::setEnabled(enabled);
    if (m_slider)
        m_slider->setOpacity(enabled ? 255 : 128);
}

void CCControlHuePicker::updateSliderPosition(const CCPoint& location)
{
    const CCSize size = backgroundSize();
    const CCPoint centre(m_startPos.x + size.width / 2, m_startPos.y + size.height / 2);
    const float angle = std::atan2(location.y - centre.y, location.x - centre.x) * kHuePickerDegreesPerRadian + 180.0f;
    setHue(angle);
    sendActionsForControlEvents(CCControlEventValueChanged);
}

bool CCControlHuePicker::checkSliderPosition(const CCPoint& location)
{
    const float distance = std::sqrt((location.x + 10.0f) * (location.x + 10.0f) + location.y * location.y);
    if (distance > kRingInner && distance < kRingOuter) {
        updateSliderPosition(location);
        return true;
    }
    return false;
}

bool CCControlHuePicker::touchBegan(CCTouch* touch, CCEvent*)
{
    if (!isEnabled() || !isVisible())
        return false;
    return checkSliderPosition(getTouchLocation(touch));
}

void CCControlHuePicker::touchMoved(CCTouch* touch, CCEvent*) { checkSliderPosition(getTouchLocation(touch)); }

} // namespace engine::extension
