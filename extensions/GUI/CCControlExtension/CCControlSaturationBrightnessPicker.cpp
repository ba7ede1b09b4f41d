#include "extensions/GUI/CCControlExtension/CCControlSaturationBrightnessPicker.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <algorithm>
#include <cmath>

namespace engine::extension {

namespace {
// The square's inset from the artwork's lower-left corner.
constexpr int kSaturationPickerBoxPos = 35;
} // namespace

CCControlSaturationBrightnessPicker::CCControlSaturationBrightnessPicker() = default;

CCControlSaturationBrightnessPicker::~CCControlSaturationBrightnessPicker() { removeAllChildrenWithCleanup(true); }

CCControlSaturationBrightnessPicker* CCControlSaturationBrightnessPicker::create(CCNode* target, const CCPoint& position)
{
    CCControlSaturationBrightnessPicker* picker = new CCControlSaturationBrightnessPicker();
    if (!picker->initWithTargetAndPos(target, position)) {
        delete picker;
        return nullptr;
    }
    picker->autorelease();
    return picker;
}

bool CCControlSaturationBrightnessPicker::initWithTargetAndPos(CCNode* target, const CCPoint& position)
{
    if (!CCControl::init())
        return false;
    setTouchEnabled(true);
    m_background = CCControlUtils::addSpriteToTarget("colourPickerBackground.png", target, position, CCPoint(0, 0));
    m_overlay = CCControlUtils::addSpriteToTarget("colourPickerOverlay.png", target, position, CCPoint(0, 0));
    m_shadow = CCControlUtils::addSpriteToTarget("colourPickerShadow.png", target, position, CCPoint(0, 0));
    m_slider = CCControlUtils::addSpriteToTarget("colourPicker.png", target, position, CCPoint(0.5f, 0.5f));
    m_startPos = position;
    m_boxPos = kSaturationPickerBoxPos;
    m_boxSize = m_background ? static_cast<int>(m_background->getContentSize().width * 0.5f) : 0;
    return true;
}

CCSize CCControlSaturationBrightnessPicker::backgroundSize() const
{
    return m_background ? m_background->getBoundingBox().size : CCSize(0, 0);
}

void CCControlSaturationBrightnessPicker::updateWithHSV(HSV hsv)
{
    if (!m_background)
        return;
    HSV pure;
    pure.h = hsv.h;
    pure.s = 1.0;
    pure.v = 1.0;
    const RGBA rgb = CCControlUtils::rgbFromHsv(pure);
    m_background->setColor(ccc3(static_cast<GLubyte>(rgb.r * 255.0), static_cast<GLubyte>(rgb.g * 255.0),
                                 static_cast<GLubyte>(rgb.b * 255.0)));
}

void CCControlSaturationBrightnessPicker::updateDraggerWithHSV(HSV hsv)
{
    const float base = static_cast<float>(m_boxPos);
    const float size = static_cast<float>(m_boxSize);
    updateSliderPosition(CCPoint(m_startPos.x + base + size * (1.0f - static_cast<float>(hsv.s)),
                                 m_startPos.y + base + size * static_cast<float>(hsv.v)));
}

void CCControlSaturationBrightnessPicker::updateSliderPosition(CCPoint p)
{
    const CCSize size = backgroundSize();
    const CCPoint centre(m_startPos.x + size.width * 0.5f, m_startPos.y + size.height * 0.5f);
    const float limit = size.width * 0.5f;
    const CCPoint fromCentre = p - centre;
    const float distance = CCPointLength(fromCentre);
    if (distance > limit)
        p = centre + fromCentre * (limit / distance);
    if (m_slider)
        m_slider->setPosition(p);

    const float left = m_startPos.x + static_cast<float>(m_boxPos);
    const float bottom = m_startPos.y + static_cast<float>(m_boxPos);
    const float boxSize = static_cast<float>(m_boxSize);
    p.x = std::max(left, std::min(left + boxSize - 1.0f, p.x));
    p.y = std::max(bottom, std::min(bottom + boxSize, p.y));
    if (m_boxSize == 0)
        return;
    m_saturation = 1.0f - std::fabs((left - p.x) / boxSize);
    m_brightness = std::fabs((bottom - p.y) / boxSize);
}

bool CCControlSaturationBrightnessPicker::checkSliderPosition(const CCPoint& location)
{
    const CCSize size = backgroundSize();
    const CCPoint centre(m_startPos.x + size.width * 0.5f, m_startPos.y + size.height * 0.5f);
    if (CCPointDistance(centre, location) <= size.width * 0.5f) {
        updateSliderPosition(location);
        sendActionsForControlEvents(CCControlEventValueChanged);
        return true;
    }
    return false;
}

void CCControlSaturationBrightnessPicker::setEnabled(bool enabled)
{
    CCControl::setEnabled(enabled);
    if (m_slider)
        m_slider->setOpacity(enabled ? 255 : 128);
}

bool CCControlSaturationBrightnessPicker::touchBegan(CCTouch* touch, CCEvent*)
{
    if (!isEnabled() || !isVisible())
        return false;
    return checkSliderPosition(getTouchLocation(touch));
}

void CCControlSaturationBrightnessPicker::touchMoved(CCTouch* touch, CCEvent*)
{
    checkSliderPosition(getTouchLocation(touch));
}

} // namespace engine::extension
