#pragma once
// Count badges (a "badge.png" sprite under a bitmap number, capped at 99) and the resistance
// indicator of unit and equipment screens. Positions are layout coordinates.

#include <string>

namespace engine {
class CCSpriteBatchNode;
}

class BitmapLabelEx;
class GameSprite;

// The number min(count, 99) in bitmap font 12 at (x - 1, y - 3) and a badge sprite of the
// batch node centred on (x, y). Answers the number label (null when the font is missing).
BitmapLabelEx* addBadge(engine::CCSpriteBatchNode* batchNode, int layerIndex, float x, float y, int count,
                        int zOrder);
// As addBadge, with the number (z-order + 1) and the badge sprite taken from, or stored in,
// the UI node cache group under "num" + count and "badge" + count.
BitmapLabelEx* addCountBadge(engine::CCSpriteBatchNode* batchNode, int layerIndex, float x, float y, int count,
                             int zOrder, const std::string& cacheGroup);
// The badge sprite cached under (group, key) when both are given and one is there, else a new
// one added to the batch node (and cached when both were given); centred on (x, y) and shown.
GameSprite* addBadgeSprite(engine::CCSpriteBatchNode* batchNode, float x, float y, const std::string& cacheGroup,
                           const std::string& key);

// One resistance of a unit or item (element 1-based): a background by the sign of the value,
// the element icon, the value as "|value|%" in the red (negative) or green (positive) font
// with an arrow, or a dash image for 0. Answers the value label (null for 0).
BitmapLabelEx* addResistIndicator(int element, int value, int layerIndex, int zOrder, float x, float y, float scale);
