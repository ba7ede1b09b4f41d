#pragma once
// The icons of rewards, list entries and units, built from sprites in the shared batch nodes of
// a layer: the item background, the icon image, the frame of the reward type, the count and the
// rarity mark. Pieces are kept in the UI node cache, so that a screen that draws the same icon
// again reuses its sprites. Positions are layout coordinates (origin top left, y down).
//
// The unit master (illustration scale and offsets), the item rarities and the recipe books'
// images belong to features; each registers its source here at start-up, and until it does a
// unit illustration keeps its texture size, the rarity mark follows the item masters' rarities
// (getItemRarity) and a recipe entry has no background of its own.

#include "engine/CCGeometry.h"

#include <functional>
#include <string>

namespace engine {
class CCArray;
}

class GameSprite;

// The illustration metrics of a unit's master record: false when the unit is unknown.
using UnitIllustMetricsSource = std::function<bool(int unitId, float& scale, float& offsetX, float& offsetY)>;
void setUnitIllustMetricsSource(UnitIllustMetricsSource source);
// The rarity of a reward (0 for none); replaces getItemRarity for the marks.
void setIconRaritySource(std::function<int(int id, int type)> source);
// The background image of a recipe book's list entry (its scroll by what the book crafts).
void setRecipeImageSource(std::function<std::string(int bookId)> source);

// The unit's illustration in the batch node of its image on the layer at the z-order, anchored
// at its bottom centre on the bottom centre of the box; with a master record, moved by
// (size / scale) x the offsets and sized to texture size x scale x size (whole points).
// Null when the image cannot be loaded.
GameSprite* createUnitIllustSprite(int unitId, int layerIndex, int zOrder, float x, float y, float width,
                                   float height, float size);

// Where the unit's master record puts its illustration drawn at `size`: the offset from the
// standing point (layout directions, y down) and the whole-point displayed size. False (no
// offset, the texture's size) when the unit has no record.
bool getUnitIllustPlacement(int unitId, float size, const engine::CCSize& textureSize, engine::CCPoint& offset,
                            engine::CCSize& shown);

// The unit's illustration at size 0.5 in the 112 x 112 box at (x, y); with the device's layout
// flag (user state) the box stands 54 further left and 70 higher.
GameSprite* createUnitIllustIcon(int layerIndex, int unitId, int zOrder, float x, float y);

// The icon of a reward: background (not for units), icon image, frame of the type, count label
// "x<count>" for a count of 0 or more, and the rarity mark with `showRarity` and `iconFlag`.
// Width and height of -1 keep a piece's own size. All pieces are cached in the group
// "itemAllKey:<layer>:<ownerKey>". Answers the icon image's sprite (null when the reward has no
// icon or it cannot be loaded).
GameSprite* createRewardIcon(int ownerKey, int rewardId, int rewardType, int count, int layerIndex, float x, float y,
                             float width, float height, int zOrder, int tag, bool dimmed, bool showRarity,
                             bool iconFlag, bool pathInKey);

// The icon of a list entry of a kind: a unit's illustration for kind 10; otherwise (with
// `withFrame`) the background, the undiscovered-entry image for kind 0 or the icon image (for
// kind 60 over the book's own background, its whole image sized to the box), and (with
// `withFrame`) the kind's frame. Pieces are cached by their batch node and `cacheId` and
// appended to `outList` when given. Answers the unit sprite or the icon image's sprite.
GameSprite* createItemIcon(int kind, int id, int layerIndex, int zOrder, int cacheId, engine::CCArray* outList,
                           int tag, bool withFrame, float x, float y, float width, float height);

// A sprite of "dummy_icon_magic.png" scaled to 56 x 56; null when the image cannot be loaded.
GameSprite* createDummyMagicIcon();
