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

private:
    engine::CCNode* m_badgeBase = nullptr;
    engine::CCNode* m_badgeSprite = nullptr;
    engine::CCNode* m_numberLabel = nullptr;
    engine::CCSpriteBatchNode* m_labelBatch = nullptr;
};
