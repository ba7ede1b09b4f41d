#include "Classes/ui/NumberBadge.h"

#include "Classes/ui/BitmapLabelUtil.h"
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
