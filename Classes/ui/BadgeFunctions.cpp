#include "Classes/ui/BadgeFunctions.h"

#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/UICacheTable.h"

#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using engine::CCPoint;
using engine::CCRect;
using engine::CCSpriteBatchNode;

namespace {

constexpr const char* kBadgeFrame = "badge.png";
constexpr const char* kUnitSheet = "image/ui/unit/unit.png";
constexpr const char* kAttributeIcons = "image/ui/unit/attribute_icon_40.png";
constexpr unsigned int kResistCapacity = 8;
constexpr int kBadgeFont = 12;
constexpr int kResistLowFont = 6;
constexpr int kResistHighFont = 5;

void badgeCentreOn(GameSprite* sprite, float x, float y)
{
    sprite->setPosition(x - static_cast<float>(getScaledWidth(sprite) / 2),
                        y - static_cast<float>(getScaledHeight(sprite) / 2));
    sprite->setVisible(true);
}

float badgeRound(float value)
{
    return std::round(value);  // halves away from zero
}

} // namespace

GameSprite* addBadgeSprite(CCSpriteBatchNode* batchNode, float x, float y, const std::string& cacheGroup,
                           const std::string& key)
{
    bool cached = !cacheGroup.empty() && !key.empty();
    GameSprite* sprite = nullptr;
    if (cached)
        sprite = dynamic_cast<GameSprite*>(UICacheTable::shared()->getNode(cacheGroup, key));
    if (!sprite) {
        if (!batchNode)
            return nullptr;
        sprite = GameSprite::createWithSpriteFrameName(kBadgeFrame);
        if (!sprite)
            return nullptr;
        batchNode->addChild(sprite);
        if (cached)
            UICacheTable::shared()->setNode(cacheGroup, key, sprite);
    }
    badgeCentreOn(sprite, x, y);
    return sprite;
}

BitmapLabelEx* addBadge(CCSpriteBatchNode* batchNode, int layerIndex, float x, float y, int count, int zOrder)
{
    BitmapLabelEx* label = createCountLabel(kBadgeFont, layerIndex, x, y, count, zOrder, std::string(), std::string());
    addBadgeSprite(batchNode, x, y, std::string(), std::string());
    return label;
}

BitmapLabelEx* addCountBadge(CCSpriteBatchNode* batchNode, int layerIndex, float x, float y, int count, int zOrder,
                             const std::string& cacheGroup)
{
    count = std::min(count, 99);
    std::string number = std::to_string(count);
    BitmapLabelEx* label = createCountLabel(kBadgeFont, layerIndex, x, y, count, zOrder + 1, cacheGroup, "num" + number);
    addBadgeSprite(batchNode, x, y, cacheGroup, "badge" + number);
    return label;
}

BitmapLabelEx* addResistIndicator(int element, int value, int layerIndex, int zOrder, float x, float y, float scale)
{
    std::string suffix = "_el_" + std::to_string(element);
    UICacheTable* table = UICacheTable::shared();

    CCSpriteBatchNode* sheet = LayoutCacheUtil::getBatchNode(kUnitSheet, layerIndex, zOrder, kResistCapacity);
    std::string sheetGroup = LayoutCacheUtil::makeBatchNodeKey(kUnitSheet, layerIndex, zOrder);
    if (sheet) {
        const char* background = value == 0  ? "unit_resist_normal.png"
                                 : value < 0 ? "unit_resist_low.png"
                                             : "unit_resist_high.png";
        // The other two backgrounds of this element leave the screen.
        for (const char* other : {"unit_resist_normal.png", "unit_resist_low.png", "unit_resist_high.png"}) {
            if (other != background)
                if (engine::CCSprite* old = table->getSprite(sheetGroup, std::string(other) + suffix))
                    old->setVisible(false);
        }
        if (GameSprite* sprite = getBatchFrameSpriteWithKey(sheet, sheetGroup, background + suffix, background)) {
            sprite->setScale(scale);
            sprite->setPosition(x, y);
        }
    }

    CCSpriteBatchNode* icons = LayoutCacheUtil::getBatchNode(kAttributeIcons, layerIndex, zOrder + 1, kResistCapacity);
    if (icons) {
        std::string group = LayoutCacheUtil::makeBatchNodeKey(kAttributeIcons, layerIndex, zOrder + 1);
        std::string key = std::string(kAttributeIcons) + suffix;
        auto* icon = dynamic_cast<GameSprite*>(table->getSprite(group, key));
        if (!icon) {
            icon = GameSprite::createWithTextureRect(icons->getTexture(),
                                                     CCRect(40.0f * static_cast<float>(element - 1), 0, 40, 40));
            if (icon)
                table->setSprite(group, key, icon);
        }
        if (icon) {
            if (icon->getParent() != icons) {
                icon->removeFromParentAndCleanup(false);
                icons->addChild(icon);
            }
            icon->setAnchorPoint(CCPoint(0.0f, 1.0f));
            icon->setScale(scale);
            icon->setPosition(badgeRound(x - 5.0f * scale), badgeRound(y - 5.0f * scale));
            icon->setVisible(true);
        }
    }

    float u = badgeRound(x + 30.0f * scale);
    float v = badgeRound(y + 45.0f * scale);
    CCSpriteBatchNode* arrows = LayoutCacheUtil::getBatchNode(kUnitSheet, layerIndex, zOrder + 2, kResistCapacity);
    std::string arrowGroup = LayoutCacheUtil::makeBatchNodeKey(kUnitSheet, layerIndex, zOrder + 2);
    std::string dashKey = std::string("unit_resist_label_-.png") + suffix;
    if (value == 0) {
        for (int font : {kResistLowFont, kResistHighFont}) {
            std::string group = BitmapLabelUtil::makeBatchNodeKey(font, layerIndex, zOrder + 1);
            if (auto* old = dynamic_cast<BitmapLabelEx*>(table->getSprite(group, std::to_string(font) + suffix)))
                old->setVisible(false);
        }
        for (const char* arrow : {"unit_status_up.png", "unit_status_down.png"})
            if (engine::CCSprite* old = table->getSprite(arrowGroup, std::string(arrow) + suffix))
                old->setVisible(false);
        if (sheet) {
            if (GameSprite* dash = getBatchFrameSpriteWithKey(sheet, sheetGroup, dashKey, "unit_resist_label_-.png")) {
                dash->setAnchorPoint(CCPoint(0.5f, 0.5f));
                dash->setPosition(u, v);
            }
        }
        return nullptr;
    }
    if (engine::CCSprite* dash = table->getSprite(sheetGroup, dashKey))
        dash->setVisible(false);

    int font = value < 0 ? kResistLowFont : kResistHighFont;
    int otherFont = value < 0 ? kResistHighFont : kResistLowFont;
    std::string text = std::to_string(std::abs(value)) + "%";
    std::string labelGroup = BitmapLabelUtil::makeBatchNodeKey(font, layerIndex, zOrder + 1);
    std::string labelKey = std::to_string(font) + suffix;
    std::string otherGroup = BitmapLabelUtil::makeBatchNodeKey(otherFont, layerIndex, zOrder + 1);
    if (auto* old = dynamic_cast<BitmapLabelEx*>(table->getSprite(otherGroup, std::to_string(otherFont) + suffix)))
        old->setVisible(false);
    auto* label = dynamic_cast<BitmapLabelEx*>(table->getSprite(labelGroup, labelKey));
    if (label) {
        label->setString(text);
        label->setVisible(true);
    } else {
        label = createNumberLabel(font, layerIndex, text, CCPoint(0.5f, 0.5f), zOrder + 1, u, v, scale);
        if (label)
            table->setSprite(labelGroup, labelKey, label);
    }

    if (arrows) {
        const char* arrow = value > 0 ? "unit_status_up.png" : "unit_status_down.png";
        const char* otherArrow = value > 0 ? "unit_status_down.png" : "unit_status_up.png";
        if (engine::CCSprite* old = table->getSprite(arrowGroup, std::string(otherArrow) + suffix))
            old->setVisible(false);
        if (GameSprite* sprite = getBatchFrameSpriteWithKey(arrows, arrowGroup, arrow + suffix, arrow)) {
            sprite->setScale(scale);
            sprite->setPosition(u, y);
        }
    }
    return label;
}
