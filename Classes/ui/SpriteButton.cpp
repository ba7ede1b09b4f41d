#include "Classes/ui/SpriteButton.h"

#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/TouchObject.h"

#include "Classes/util/RetainedSlot.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

CCSize spriteButtonDisplaySize(CCNode* node)
{
    if (!node)
        return CCSize(0.0f, 0.0f);
    const CCSize& size = node->getContentSize();
    const float m = node->getScaleMultiplier();
    return CCSize(size.width * node->getScaleX() * m, size.height * node->getScaleY() * m);
}

void spriteButtonSetScale(CCNode* node, float sx, float sy)
{
    if (node)
        node->CCNode::setScale(sx, sy);
}

void spriteButtonSetVisible(CCNode* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

void spriteButtonAddToLayer(CCNode* node, int layerIndex, int zOrder)
{
    if (node && !node->getParent())
        GameLayer::shared()->addChildToLayer(layerIndex, zOrder, node);
}

} // namespace

SpriteButton* SpriteButton::create()
{
    SpriteButton* button = new SpriteButton();
    button->init();
    button->autorelease();
    return button;
}

SpriteButton* SpriteButton::create(int tapEffectKind, int layerIndex, int buttonId, int zOrder, CCNode* normal,
                                   float x, float y, CCNode* overlay)
{
    SpriteButton* button = create();
    button->m_tapEffectKind = tapEffectKind;
    button->m_layerIndex = layerIndex;
    button->m_buttonId = buttonId;
    button->m_zOrder = zOrder;
    button->m_x = x;
    button->m_y = y;
    button->setNormalImage(normal);
    button->setOverlayImage(overlay);
    button->m_baseScaleX = normal ? normal->getScaleX() : 1.0f;
    button->m_baseScaleY = normal ? normal->getScaleY() : 1.0f;
    return button;
}

SpriteButton::~SpriteButton()
{
    for (CCNode* node : {m_normalImage, m_overlayImage, m_highlightImage, m_flashImage, m_extraNode})
        if (node)
            node->release();
    if (m_touchArea)
        m_touchArea->release();
}

void SpriteButton::setImage(CCNode*& slot, CCNode* node)
{
    replaceRetained(slot, node);
}

void SpriteButton::setNormalImage(CCNode* node)
{
    setImage(m_normalImage, node);
}

void SpriteButton::setOverlayImage(CCNode* node)
{
    setImage(m_overlayImage, node);
}

void SpriteButton::setHighlightImage(CCNode* node)
{
    setImage(m_highlightImage, node);
}

void SpriteButton::setFlashImage(CCNode* node)
{
    setImage(m_flashImage, node);
}

void SpriteButton::setExtraNode(CCNode* node)
{
    setImage(m_extraNode, node);
}

void SpriteButton::setScale(float scale)
{
    setScale(scale, scale);
}

void SpriteButton::setScale(float scaleX, float scaleY)
{
    for (CCNode* node : {m_normalImage, m_overlayImage, m_highlightImage, m_flashImage, m_extraNode})
        spriteButtonSetScale(node, scaleX, scaleY);
    m_baseScaleX = scaleX;
    m_baseScaleY = scaleY;
}

void SpriteButton::setVisible(bool visible)
{
    CCNode::setVisible(visible);
    spriteButtonSetVisible(m_normalImage, visible);
    // Showing a button never shows its pressed look.
    if (!visible)
        spriteButtonSetVisible(m_highlightImage, false);
}

CCSize SpriteButton::normalDisplaySize() const
{
    return spriteButtonDisplaySize(m_normalImage);
}

int SpriteButton::getHeight() const
{
    return static_cast<int>(normalDisplaySize().height);
}

int SpriteButton::getWidth() const
{
    return static_cast<int>(normalDisplaySize().width);
}

void SpriteButton::placeNormalImage()
{
    if (!m_normalImage)
        return;
    const CCSize size = normalDisplaySize();
    const CCPoint centre = convertTopLeftPoint(m_x + size.width / 2.0f, m_y + size.height / 2.0f);
    const CCPoint& anchor = m_normalImage->getAnchorPoint();
    m_normalImage->setPosition(
        CCPoint(centre.x + (anchor.x - 0.5f) * size.width, centre.y + (anchor.y - 0.5f) * size.height));
    CCNode::setPosition(m_normalImage->getPosition());
}

void SpriteButton::layout()
{
    placeNormalImage();
    if (!m_normalImage)
        return;
    const CCPoint& at = m_normalImage->getPosition();
    if (m_overlayImage)
        m_overlayImage->setPosition(CCPoint(at.x + static_cast<float>(m_overlayOffsetX),
                                            at.y + static_cast<float>(m_overlayOffsetY)));
    if (m_highlightImage)
        m_highlightImage->setPosition(at);
    if (m_flashImage)
        m_flashImage->setPosition(at);
    if (m_touchArea)
        m_touchArea->setup(m_layerIndex, m_buttonId, m_x, m_y, m_touchArea->getWidth(), m_touchArea->getHeight());
}

void SpriteButton::setEnabled(bool enabled)
{
    for (CCNode* node : {m_normalImage, m_overlayImage}) {
        if (!node)
            continue;
        if (enabled)
            restoreNodeColor(node);
        else
            grayOutNode(node);
    }
    spriteButtonSetVisible(m_touchArea, enabled);
    m_enabled = enabled;
}

void SpriteButton::playTapEffect()
{
    if (m_tapEffectDisabled)
        return;
    switch (m_tapEffectKind) {
    case kEffectPop:
        for (CCNode* node : {m_normalImage, m_overlayImage})
            if (node)
                node->runAction(engine::CCSequence::create(
                    engine::CCScaleTo::create(0.1f, m_baseScaleX + 0.1f, m_baseScaleY + 0.1f),
                    engine::CCScaleTo::create(0.1f, m_baseScaleX, m_baseScaleY)));
        break;
    case kEffectTint:
        for (CCNode* node : {m_normalImage, m_overlayImage})
            if (node)
                node->runAction(engine::CCSequence::create(engine::CCTintTo::create(0.1f, 124, 132, 220),
                                                           engine::CCTintTo::create(0.1f, 255, 255, 255)));
        break;
    case kEffectFlash:
        for (CCNode* node : {m_highlightImage, m_flashImage})
            if (node)
                node->runAction(engine::CCSequence::create(engine::CCShow::create(), engine::CCDelayTime::create(0.2f),
                                                           engine::CCHide::create()));
        break;
    case kEffectHidePressed:
        hidePressed();
        break;
    default:
        break;
    }
}

void SpriteButton::showPressed()
{
    spriteButtonSetVisible(m_highlightImage, true);
}

void SpriteButton::hidePressed()
{
    spriteButtonSetVisible(m_highlightImage, false);
}

bool SpriteButton::isPressed()
{
    return m_highlightImage && m_highlightImage->isVisible();
}

unsigned int SpriteButton::playSound()
{
    VemraSoundPlayer* player = VemraSoundPlayer::shared();
    switch (m_soundId) {
    case -1: return 0;
    case -2: return player->playDecideSe(true);
    case -3: return player->playCancelSe(true);
    case -4: return player->playSe(2);
    case -5: return player->playDeniedSe();
    case -6: return player->playSe(37);
    default: return m_soundId >= 0 ? player->playSe(m_soundId) : 0;
    }
}

void SpriteButton::attachToLayer()
{
    if (!m_imagesInBatch && m_layerIndex > 0) {
        spriteButtonAddToLayer(m_normalImage, m_layerIndex, m_zOrder);
        spriteButtonAddToLayer(m_highlightImage, m_layerIndex, m_zOrder + 1);
        spriteButtonAddToLayer(m_overlayImage, m_layerIndex, m_zOrder);
        spriteButtonAddToLayer(m_flashImage, m_layerIndex, m_zOrder + 1);
    }
    ScrlLayer::setButtonPriorityReader(&SpriteButton::touchPriorityOf);
    GameLayer::shared()->addTouchObject(this, m_layerIndex);
    layout();
    setVisible(true);
    setEnabled(true);
}

void SpriteButton::setTouchArea(float x, float y, float width, float height)
{
    if (m_touchArea) {
        m_touchArea->setup(m_layerIndex, m_buttonId, x, y, width, height);
        return;
    }
    m_touchArea = createTouchObject(m_layerIndex, m_buttonId, x, y, width, height);
    if (m_touchArea)
        m_touchArea->retain();
}

void SpriteButton::updateTouchArea()
{
    const CCSize size = normalDisplaySize();
    setTouchArea(m_x, m_y, size.width, size.height);
}

void SpriteButton::setButtonPosition(float x, float y)
{
    m_x = x;
    m_y = y;
    layout();
    updateTouchArea();
}

void SpriteButton::layoutCentered()
{
    if (!m_normalImage)
        return;
    m_normalImage->setAnchorPoint(CCPoint(0.5f, 0.5f));
    if (m_highlightImage)
        m_highlightImage->setAnchorPoint(CCPoint(0.5f, 0.5f));
    setContentSize(m_normalImage->getContentSize());
    m_baseScaleX = m_normalImage->getScaleX();
    m_baseScaleY = m_normalImage->getScaleY();
    updateTouchArea();
    attachToLayer();
}

void SpriteButton::setZOrderAndAttach(int zOrder)
{
    m_zOrder = zOrder;
    attachToLayer();
}

unsigned short SpriteButton::touchPriorityOf(engine::CCObject* button)
{
    auto* b = dynamic_cast<SpriteButton*>(button);
    return b ? b->getUserValue() : 0;
}

SpriteButton* createSpriteButton(int layerIndex, int buttonId, int zOrder, CCNode* normal, CCNode* overlay,
                                 CCNode* highlight, CCNode* flash, float x, float y)
{
    if (!normal)
        return nullptr;
    SpriteButton* button = SpriteButton::create(0, layerIndex, buttonId, zOrder, normal, x, y, overlay);
    for (CCNode* node : {highlight, flash}) {
        if (!node)
            continue;
        node->setVisible(false);
        node->setAnchorPoint(CCPoint(0.5f, 0.5f));
    }
    button->setHighlightImage(highlight);
    button->setFlashImage(flash);
    button->setImagesInBatch(dynamic_cast<engine::CCSpriteBatchNode*>(normal->getParent()) != nullptr);
    button->updateTouchArea();
    return button;
}

SpriteButton* createHighlightSpriteButton(int layerIndex, int buttonId, int zOrder, CCNode* normal,
                                          CCNode* highlight, float x, float y)
{
    return createSpriteButton(layerIndex, buttonId, zOrder, normal, nullptr, highlight, nullptr, x, y);
}

bool setButtonGrayScale(SpriteButton* button, bool gray)
{
    if (!button)
        return false;
    engine::CCGLProgram* program =
        gray ? engine::CCSpriteBatchNode::createGrayScaleProgram()
             : engine::CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    if (!program)
        return false;
    for (CCNode* node : {button->getNormalImage(), button->getOverlayImage()}) {
        if (!node)
            continue;
        if (gray)
            restoreNodeColor(node);
        node->setShaderProgram(program);
    }
    button->setGrayScale(gray);
    return true;
}
