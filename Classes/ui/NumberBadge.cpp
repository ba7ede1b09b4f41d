#include "Classes/ui/NumberBadge.h"

#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"

#include "engine/sprite_nodes/CCSpriteBatchNode.h"

using engine::CCNode;
using engine::CCSpriteBatchNode;

namespace {

template <class T>
void numberBadgeAssign(T*& field, T* node)
{
    if (node)
        node->retain();
    if (field)
        field->release();
    field = node;
}

} // namespace

NumberBadge* NumberBadge::create()
{
    NumberBadge* badge = new NumberBadge();
    badge->autorelease();
    return badge;
}

NumberBadge::~NumberBadge()
{
    numberBadgeAssign<CCNode>(m_badgeBase, nullptr);
    numberBadgeAssign<CCNode>(m_badgeSprite, nullptr);
    numberBadgeAssign<CCNode>(m_numberLabel, nullptr);
    numberBadgeAssign<CCSpriteBatchNode>(m_labelBatch, nullptr);
    numberBadgeAssign<CCSpriteBatchNode>(m_badgeBatch, nullptr);
}

void NumberBadge::setBadgeBase(CCNode* node)
{
    numberBadgeAssign(m_badgeBase, node);
}

void NumberBadge::setBadgeSprite(CCNode* node)
{
    numberBadgeAssign(m_badgeSprite, node);
}

void NumberBadge::setNumberLabel(CCNode* node)
{
    numberBadgeAssign(m_numberLabel, node);
}

CCSpriteBatchNode* NumberBadge::getBatchNode(int fontKind, int layerIndex, int zOrder)
{
    if (m_labelBatch) {
        ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex);
        if (layer && m_labelBatch->getParent() != layer) {
            m_labelBatch->removeFromParentAndCleanup(false);
            layer->addChild(m_labelBatch, zOrder);
        }
        return m_labelBatch;
    }
    numberBadgeAssign(m_labelBatch, BitmapLabelUtil::getBatchNode(fontKind, layerIndex, zOrder, 0));
    return m_labelBatch;
}

CCSpriteBatchNode* NumberBadge::getBatchNode(int layerIndex, int zOrder)
{
    if (m_badgeBatch) {
        ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex);
        if (layer && m_badgeBatch->getParent() != layer) {
            m_badgeBatch->removeFromParentAndCleanup(false);
            layer->addChild(m_badgeBatch, zOrder);
        }
        return m_badgeBatch;
    }
    numberBadgeAssign(m_badgeBatch, LayoutCacheUtil::getBatchNode("image/ui/common/common.png", layerIndex, zOrder, 0));
    return m_badgeBatch;
}

void NumberBadge::setCount(int layerIndex, int zOrder, int count, float x, float y)
{
    CCSpriteBatchNode* badgeBatch = getBatchNode(layerIndex, zOrder);
    CCSpriteBatchNode* fontBatch = getBatchNode(kNumberFont, layerIndex, zOrder + 1);
    const std::string text = std::to_string(count < kMaxShown ? count : kMaxShown);
    if (auto* label = dynamic_cast<BitmapLabelEx*>(m_numberLabel)) {
        label->setString(text);
    } else if (fontBatch) {
        const std::string font = BitmapLabelUtil::getFontName(kNumberFont);
        setNumberLabel(BitmapLabelEx::create(fontBatch, font + ".fnt", text, engine::CCPoint(0.5f, 0.5f), x - 1.0f,
                                             y - 3.0f, 1.0f));
    }
    if (!m_badgeSprite) {
        if (badgeBatch)
            setBadgeSprite(addSpriteFromFrame(badgeBatch, "badge.png", 0, engine::CCPoint(0.5f, 0.5f), x, y, -1.0f,
                                              -1.0f));
    } else if (badgeBatch && m_badgeSprite->getParent() != badgeBatch) {
        m_badgeSprite->removeFromParentAndCleanup(false);
        badgeBatch->addChild(m_badgeSprite);
    }
    const bool shown = count > 0;
    if (m_badgeSprite)
        m_badgeSprite->setVisible(shown);
    if (m_numberLabel)
        m_numberLabel->setVisible(shown);
}
