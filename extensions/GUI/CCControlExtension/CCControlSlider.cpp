#include "extensions/GUI/CCControlExtension/CCControlSlider.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/touch_dispatcher/CCTouch.h"

namespace engine::extension {

namespace {
const ccColor3B kSliderPressedGrey = {166, 166, 166};
const ccColor3B kSliderWhite = {255, 255, 255};

void sliderSwapSprite(CCSprite*& field, CCSprite* sprite)
{
    if (field == sprite)
        return;
    CC_SAFE_RETAIN(sprite);
    CC_SAFE_RELEASE(field);
    field = sprite;
}
} // namespace

CCControlSlider::CCControlSlider() = default;

CCControlSlider::~CCControlSlider()
{
    CC_SAFE_RELEASE(m_thumbSprite);
    CC_SAFE_RELEASE(m_progressSprite);
    CC_SAFE_RELEASE(m_backgroundSprite);
}

CCControlSlider* CCControlSlider::create(const char* backgroundFile, const char* progressFile, const char* thumbFile)
{
    return create(CCSprite::create(backgroundFile), CCSprite::create(progressFile), CCSprite::create(thumbFile));
}

CCControlSlider* CCControlSlider::create(CCSprite* background, CCSprite* progress, CCSprite* thumb)
{
    CCControlSlider* slider = new CCControlSlider();
    // A missing image gives no sprite; a slider without one would fail at its first touch.
    if (!slider->initWithSprites(background, progress, thumb)) {
        delete slider;
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

bool CCControlSlider::initWithSprites(CCSprite* background, CCSprite* progress, CCSprite* thumb)
{
    if (!CCControl::init())
        return false;
    if (!background || !progress || !thumb)
        return false;
    setIgnoreAnchorPointForPosition(false);
    setTouchEnabled(true);
    setBackgroundSprite(background);
    setProgressSprite(progress);
    setThumbSprite(thumb);

    const CCRect bounds = controlRectUnion(background->getBoundingBox(), thumb->getBoundingBox());
    setContentSize(bounds.size);
    const CCSize& size = getContentSize();
    background->setAnchorPoint(CCPoint(0.5f, 0.5f));
    background->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(background);
    progress->setAnchorPoint(CCPoint(0.0f, 0.5f));
    progress->setPosition(CCPoint(0.0f, size.height / 2));
    addChild(progress);
    thumb->setPosition(CCPoint(0.0f, size.height / 2));
    addChild(thumb);

    m_minimumValue = 0.0f;
    m_maximumValue = 1.0f;
    setValue(0.0f);
    return true;
}

void CCControlSlider::setThumbSprite(CCSprite* sprite) { sliderSwapSprite(m_thumbSprite, sprite); }
void CCControlSlider::setProgressSprite(CCSprite* sprite) { sliderSwapSprite(m_progressSprite, sprite); }
void CCControlSlider::setBackgroundSprite(CCSprite* sprite) { sliderSwapSprite(m_backgroundSprite, sprite); }

void CCControlSlider::setValue(float value)
{
    if (value < m_minimumValue)
        value = m_minimumValue;
    if (value > m_maximumValue)
        value = m_maximumValue;
    m_value = value;
    needsLayout();
    sendActionsForControlEvents(CCControlEventValueChanged);
}

void CCControlSlider::setMinimumValue(float value)
{
    m_minimumValue = value;
    m_minimumAllowedValue = value;
    if (m_maximumValue <= value)
        m_maximumValue = value + 1.0f;
    setValue(m_value);
}

void CCControlSlider::setMaximumValue(float value)
{
    m_maximumValue = value;
    m_maximumAllowedValue = value;
    if (m_minimumValue >= value)
        m_minimumValue = value - 1.0f;
    setValue(m_value);
}

void CCControlSlider::setEnabled(bool enabled)
{
    CCControl::setEnabled(enabled);
    if (m_thumbSprite)
        m_thumbSprite->setOpacity(enabled ? 255 : 128);
}

bool CCControlSlider::isTouchInside(CCTouch* touch)
{
    CCPoint location = touch->getLocation();
    if (CCNode* parent = getParent())
        location = parent->convertToNodeSpace(location);
    CCRect box = getBoundingBox();
    const float thumbWidth = m_thumbSprite ? m_thumbSprite->getContentSize().width : 0.0f;
    box.size.width += thumbWidth;
    box.origin.x -= thumbWidth / 2;
    return box.containsPoint(location);
}

CCPoint CCControlSlider::locationFromTouch(CCTouch* touch)
{
    CCPoint location = convertTouchToNodeSpace(touch);
    const float width = m_backgroundSprite->getContentSize().width;
    if (location.x < 0.0f)
        location.x = 0.0f;
    else if (location.x > width)
        location.x = width;
    return location;
}

float CCControlSlider::valueForLocation(const CCPoint& location) const
{
    const float width = m_backgroundSprite->getContentSize().width;
    float value = m_minimumValue + (location.x / width) * (m_maximumValue - m_minimumValue);
    if (value > m_maximumAllowedValue)
        value = m_maximumAllowedValue;
    if (value < m_minimumAllowedValue)
        value = m_minimumAllowedValue;
    return value;
}

bool CCControlSlider::touchBegan(CCTouch* touch, CCEvent*)
{
    if (!isTouchInside(touch) || !isEnabled() || !isVisible())
        return false;
    const CCPoint location = locationFromTouch(touch);
    setSelected(true);
    m_thumbSprite->setColor(kSliderPressedGrey);
    setValue(valueForLocation(location));
    return true;
}

void CCControlSlider::touchMoved(CCTouch* touch, CCEvent*) { setValue(valueForLocation(locationFromTouch(touch))); }

void CCControlSlider::endDrag()
{
    if (isSelected())
        setValue(valueForLocation(m_thumbSprite->getPosition()));
    m_thumbSprite->setColor(kSliderWhite);
    setSelected(false);
}

void CCControlSlider::touchEnded(CCTouch*, CCEvent*) { endDrag(); }

void CCControlSlider::touchCancelled(CCTouch*, CCEvent*) { endDrag(); }

void CCControlSlider::needsLayout()
{
    if (!m_thumbSprite || !m_progressSprite || !m_backgroundSprite)
        return;
    const float percent = (m_value - m_minimumValue) / (m_maximumValue - m_minimumValue);
    CCPoint pos = m_thumbSprite->getPosition();
    pos.x = percent * m_backgroundSprite->getContentSize().width;
    m_thumbSprite->setPosition(pos);
    CCRect rect = m_progressSprite->getTextureRect();
    rect.size.width = pos.x;
    m_progressSprite->setTextureRect(rect, m_progressSprite->isTextureRectRotated(), rect.size);
}

} // namespace engine::extension
