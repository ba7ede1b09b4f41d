#pragma once
// The nodes of one count badge (its base, badge sprite, number label and the label's batch
// node), laid out by the screen that shows it. All four are retained.

#include "engine/CCObject.h"

namespace engine {
class CCNode;
class CCSpriteBatchNode;
} // namespace engine

class NumberBadge : public engine::CCObject {
public:
    // Autoreleased, all four nodes null.
    static NumberBadge* create();
    ~NumberBadge() override;

    engine::CCNode* getBadgeBase() const { return m_badgeBase; }
    void setBadgeBase(engine::CCNode* node);
    engine::CCNode* getBadgeSprite() const { return m_badgeSprite; }
    void setBadgeSprite(engine::CCNode* node);
    engine::CCNode* getNumberLabel() const { return m_numberLabel; }
    void setNumberLabel(engine::CCNode* node);
    engine::CCSpriteBatchNode* getLabelBatch() const { return m_labelBatch; }

    // The badge's batch node put on the layer at the z-order when it is not there; without
    // one, the font's shared glyph batch node, kept (retained) from then on.
    engine::CCSpriteBatchNode* getBatchNode(int fontKind, int layerIndex, int zOrder);
    // The badge's own batch node of "image/ui/common/common.png" on the layer at the z-order,
    // made and kept (retained) on first use, put back on the layer when it left it.
    engine::CCSpriteBatchNode* getBatchNode(int layerIndex, int zOrder);
    // Shows the count (99 at most) on the badge centred on (x, y) in the layer's points: the
    // "badge.png" sprite in the badge's batch node and the number in bitmap font 12 one point
    // left and three up, made on first use and kept. A count of 0 or less hides both (they
    // stay for the next count).
    void setCount(int layerIndex, int zOrder, int count, float x, float y);

    static constexpr int kNumberFont = 12;
    static constexpr int kMaxShown = 99;

private:
    engine::CCNode* m_badgeBase = nullptr;
    engine::CCNode* m_badgeSprite = nullptr;
    engine::CCNode* m_numberLabel = nullptr;
    engine::CCSpriteBatchNode* m_labelBatch = nullptr;
    engine::CCSpriteBatchNode* m_badgeBatch = nullptr;
};
