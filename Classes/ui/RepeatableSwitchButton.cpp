#include "Classes/ui/RepeatableSwitchButton.h"

#include "Classes/ui/SpriteFunctions.h"

#include "engine/CCArray.h"
#include "engine/CCString.h"
#include "engine/sprite_nodes/CCSprite.h"

using engine::CCArray;
using engine::CCNode;

namespace {
constexpr int kRepeatableSwitchImages = 1;
constexpr int kRepeatableSwitchCaptions = 2;

void repeatableSwitchSetFrame(CCNode* node, engine::CCObject* name)
{
    auto* sprite = dynamic_cast<engine::CCSprite*>(node);
    auto* text = dynamic_cast<engine::CCString*>(name);
    if (sprite && text)
        setSpriteFrameHd(sprite, text->getCString());
}
} // namespace

RepeatableSwitchButton::RepeatableSwitchButton() : m_stateImages(new CCArray()), m_stateOverlayImages(new CCArray())
{
}

RepeatableSwitchButton::~RepeatableSwitchButton()
{
    m_stateImages->release();
    m_stateOverlayImages->release();
}

RepeatableSwitchButton* RepeatableSwitchButton::create(int layerIndex, int zOrder, int buttonId, float x, float y)
{
    auto* button = new RepeatableSwitchButton();
    button->initSwitch(layerIndex, zOrder, buttonId, x, y);
    button->autorelease();
    return button;
}

void RepeatableSwitchButton::initSwitch(int layerIndex, int zOrder, int buttonId, float x, float y)
{
    init();
    m_layerIndex = layerIndex;
    m_zOrder = zOrder;
    m_buttonId = buttonId;
    m_x = x;
    m_y = y;
    m_baseScaleX = 1.0f;
    m_baseScaleY = 1.0f;
    setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
}

unsigned int RepeatableSwitchButton::getStateCount() const
{
    return m_stateImages->count();
}

void RepeatableSwitchButton::playTapEffect()
{
    const int count = static_cast<int>(m_stateImages->count());
    setState(count > 0 ? (m_state + 1) % count : m_state + 1);
}

void RepeatableSwitchButton::setState(int index)
{
    m_state = index;
    if (index < 0 || static_cast<unsigned int>(index) >= m_stateImages->count())
        return;
    const auto at = static_cast<unsigned int>(index);
    if (m_switchKind == kRepeatableSwitchImages) {
        if (m_normalImage)
            m_normalImage->setVisible(false);
        setNormalImage(static_cast<CCNode*>(m_stateImages->objectAtIndex(at)));
        if (m_normalImage)
            m_normalImage->setVisible(true);
        if (m_overlayImage && at < m_stateOverlayImages->count()) {
            m_overlayImage->setVisible(false);
            setOverlayImage(static_cast<CCNode*>(m_stateOverlayImages->objectAtIndex(at)));
            m_overlayImage->setVisible(true);
        }
        layout();
        return;
    }
    repeatableSwitchSetFrame(m_normalImage, m_stateImages->objectAtIndex(at));
    if (m_overlayImage && at < m_stateOverlayImages->count())
        repeatableSwitchSetFrame(m_overlayImage, m_stateOverlayImages->objectAtIndex(at));
}

void RepeatableSwitchButton::setupImageSwitch(CCNode* normal, CCNode* overlay)
{
    if (m_switchKind != 0)
        return;
    m_switchKind = kRepeatableSwitchImages;
    addImageState(normal, overlay);
    setNormalImage(normal);
    setOverlayImage(overlay);
    layout();
}

void RepeatableSwitchButton::addImageState(CCNode* normal, CCNode* overlay)
{
    if (m_switchKind != kRepeatableSwitchImages || !normal)
        return;
    for (CCNode* node : {normal, overlay}) {
        if (!node)
            continue;
        node->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
        node->setVisible(false);
    }
    m_stateImages->addObject(normal);
    if (overlay)
        m_stateOverlayImages->addObject(overlay);
}

void RepeatableSwitchButton::setupSwitch(CCNode* normal, CCNode* overlay, const std::string& caption,
                                         const std::string& secondCaption)
{
    if (m_switchKind != 0)
        return;
    m_switchKind = kRepeatableSwitchCaptions;
    addCaption(caption, secondCaption);
    setNormalImage(normal);
    setOverlayImage(overlay);
    layout();
}

void RepeatableSwitchButton::addCaption(const std::string& caption, const std::string& secondCaption)
{
    if (m_switchKind != kRepeatableSwitchCaptions)
        return;
    m_stateImages->addObject(engine::CCString::create(caption));
    if (!secondCaption.empty())
        m_stateOverlayImages->addObject(engine::CCString::create(secondCaption));
}
