#include "extensions/GUI/CCControlExtension/CCControlColourPicker.h"
#include "extensions/GUI/CCControlExtension/CCControlUtils.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "extensions/GUI/CCControlExtension/CCControlHuePicker.h"
#include "extensions/GUI/CCControlExtension/CCControlSaturationBrightnessPicker.h"

namespace engine::extension {

namespace {
constexpr unsigned int kColourPickerSheetCapacity = 29;
} // namespace

CCControlColourPicker::CCControlColourPicker() = default;

CCControlColourPicker::~CCControlColourPicker()
{
    if (m_background)
        m_background->removeFromParentAndCleanup(true);
    if (m_huePicker)
        m_huePicker->removeFromParentAndCleanup(true);
    if (m_colourPicker)
        m_colourPicker->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE(m_background);
    CC_SAFE_RELEASE(m_huePicker);
    CC_SAFE_RELEASE(m_colourPicker);
}

CCControlColourPicker* CCControlColourPicker::create()
{
    CCControlColourPicker* picker = new CCControlColourPicker();
    // Without its sheet the picker has no parts to show or touch.
    if (!picker->init()) {
        delete picker;
        return nullptr;
    }
    picker->autorelease();
    return picker;
}

void CCControlColourPicker::setColourPicker(CCControlSaturationBrightnessPicker* picker)
{
    controlAssignRetained(m_colourPicker, picker);
}
void CCControlColourPicker::setHuePicker(CCControlHuePicker* picker) { controlAssignRetained(m_huePicker, picker); }
void CCControlColourPicker::setBackground(CCSprite* sprite) { controlAssignRetained(m_background, sprite); }

bool CCControlColourPicker::init()
{
    if (!CCControl::init())
        return false;
    setTouchEnabled(true);
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kSheetPlist);
    CCSpriteBatchNode* sheet = CCSpriteBatchNode::create(kSheetImage, kColourPickerSheetCapacity);
    if (!sheet)
        return false;
    addChild(sheet);
    m_hsv = HSV();

    setBackground(CCControlUtils::addSpriteToTarget("menuColourPanelBackground.png", sheet, CCPoint(0, 0),
                                                    CCPoint(0.5f, 0.5f)));
    if (!m_background)
        return false;
    const CCSize panel = m_background->getContentSize();
    const CCPoint origin = m_background->getPosition() - CCPoint(panel.width / 2, panel.height / 2);

    CCControlHuePicker* hue = new CCControlHuePicker();
    const bool hueMade = hue->initWithTargetAndPos(sheet, origin + CCPoint(8, 8));
    setHuePicker(hue);
    hue->release();
    CCControlSaturationBrightnessPicker* square = new CCControlSaturationBrightnessPicker();
    const bool squareMade = square->initWithTargetAndPos(sheet, origin + CCPoint(28, 28));
    setColourPicker(square);
    square->release();
    if (!hueMade || !squareMade)
        return false;

    m_huePicker->addTargetWithActionForControlEvents(
        this, cccontrol_selector(CCControlColourPicker::hueSliderValueChanged), CCControlEventValueChanged);
    m_colourPicker->addTargetWithActionForControlEvents(
        this, cccontrol_selector(CCControlColourPicker::colourSliderValueChanged), CCControlEventValueChanged);
    updateHueAndControlPicker();
    addChild(m_huePicker);
    addChild(m_colourPicker);
    setContentSize(panel);
    return true;
}

bool CCControlColourPicker::touchBegan(CCTouch*, CCEvent*) { return false; }

void CCControlColourPicker::setColor(const ccColor3B& color)
{
    CCControl::setColor(color);
    RGBA rgba;
    rgba.r = color.r / 255.0;
    rgba.g = color.g / 255.0;
    rgba.b = color.b / 255.0;
    rgba.a = 1.0;
    m_hsv = CCControlUtils::hsvFromRgb(rgba);
    updateHueAndControlPicker();
}

void CCControlColourPicker::setEnabled(bool enabled)
{
    CCControl::setEnabled(enabled);
    if (m_huePicker)
        m_huePicker->setEnabled(enabled);
    if (m_colourPicker)
        m_colourPicker->setEnabled(enabled);
}

void CCControlColourPicker::applyColourFromHSV()
{
    const RGBA rgb = CCControlUtils::rgbFromHsv(m_hsv);
    CCControl::setColor(ccc3(static_cast<GLubyte>(rgb.r * 255.0), static_cast<GLubyte>(rgb.g * 255.0),
                             static_cast<GLubyte>(rgb.b * 255.0)));
}

void CCControlColourPicker::hueSliderValueChanged(CCObject* sender, CCControlEvent)
{
    m_hsv.h = static_cast<CCControlHuePicker*>(sender)->getHue();
    applyColourFromHSV();
    sendActionsForControlEvents(CCControlEventValueChanged);
    m_huePicker->setHue(static_cast<float>(m_hsv.h));
    m_colourPicker->updateWithHSV(m_hsv);
}

void CCControlColourPicker::colourSliderValueChanged(CCObject* sender, CCControlEvent)
{
    auto* square = static_cast<CCControlSaturationBrightnessPicker*>(sender);
    m_hsv.s = square->getSaturation();
    m_hsv.v = square->getBrightness();
    applyColourFromHSV();
    sendActionsForControlEvents(CCControlEventValueChanged);
}

void CCControlColourPicker::updateHueAndControlPicker()
{
    m_huePicker->setHue(static_cast<float>(m_hsv.h));
    m_colourPicker->updateWithHSV(m_hsv);
    m_colourPicker->updateDraggerWithHSV(m_hsv);
}

} // namespace engine::extension
