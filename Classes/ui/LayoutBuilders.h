#pragma once
// Builders that put labels, sprites and images at layout entries (or at design points) on the
// shared GameLayer layers in one call. Positions are design points, y from the top. Names taken
// from layout data are checked by isSafeResourceName before they are loaded. Main thread only.

#include "engine/CCGeometry.h"
#include "engine/ccTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class CCNode;
class CCSprite;
class CCSpriteBatchNode;
class CCTouch;
} // namespace engine

class BitmapLabelEx;
class FrameAnime;
class GameSprite;
class SpriteButton;
class LabelSlideHolder;
class LayoutCache;
class StringLabelList;

// Whether a resource name read from data may be loaded: not empty, not absolute, without a
// backslash and without a ".." component.
bool isSafeResourceName(const std::string& name);

// The width of the text in the current label font at the size.
float measureTextWidth(const std::string& text, int fontSize);

// A label in `fontName` (for this call only) at the z-order: kind 0 the single-line label of
// createStringLabel (line spacing in the low 32 bits of flags, shadow in the high 32 bits);
// kind and option both set the label driven by the standard line builder; otherwise the
// boxed multi-line label in (x, y, width, height).
StringLabelList* createStringLabelWithFont(int layerIndex, const std::string& text, const std::string& fontName,
                                           const engine::ccColor3B& color, int alignment, int fontSize, int zOrder,
                                           int kind, float x, float y, float width, float height,
                                           std::int64_t flags, int option);
// Always the label driven by the standard line builder (createStringLabelWithFont with kind
// and option 1) in (x, y, width, height); `option` is taken and not read, as the call always
// asks for that label.
StringLabelList* createBoxedStringLabelWithFont(int layerIndex, const std::string& text, const std::string& fontName,
                                                const engine::ccColor3B& color, int alignment, int fontSize,
                                                int zOrder, std::int64_t flags, float x, float y, float width,
                                                float height, int option);
// The single-line aligned label (createStringLabelWithFont of kind 0, a zero box, line spacing
// 0, the shadow switch in the high word of the flags).
StringLabelList* createAlignedStringLabelWithFont(int layerIndex, const std::string& text, const std::string& fontName,
                                                  const engine::ccColor3B& color, int alignment, int fontSize,
                                                  int zOrder, bool shadow, float x, float y);
// (x, y) is the point of the text's box named by the alignment code (1 top left ... 5 centre
// ... 9 bottom right); the box is the text's width by the font size.
StringLabelList* createStringLabel(int layerIndex, const std::string& text, const engine::ccColor3B& color,
                                   int alignment, int fontSize, int zOrder, int lineSpacing, bool shadow, float x,
                                   float y);
// The top-left corner of that box.
engine::CCPoint alignedBoxOrigin(int alignment, float x, float y, float width, float height);
// createStringLabelWithFont in the rectangle and at the font size of the entry; null when the
// entry is missing.
StringLabelList* addLayoutLabel(const std::string& layoutKey, int layerIndex, const std::string& text,
                                const std::string& fontName, const engine::ccColor3B& color, int alignment,
                                int zOrder, int kind, std::int64_t flags, int option);

// A sprite of the entry's image (a sprite frame) filling the entry's rectangle, anchor (0, 1),
// added to the parent at the z-order; null when the key has no entry or the frame is missing.
GameSprite* addSpriteFromLayoutKey(const std::string& layoutKey, engine::CCNode* parent, int zOrder);
GameSprite* addSpriteFromLayout(engine::CCNode* parent, const LayoutCache* entry, int zOrder);
// A sprite of the frame with the anchor at (x, y), scaled to each of width and height that is
// not negative, added to the parent at z; null when the frame is missing.
GameSprite* addSpriteScaled(engine::CCNode* parent, const std::string& frameName, int zOrder,
                            const engine::CCPoint& anchor, float x, float y, float width, float height);
// A sprite of the frame at the entry's rectangle with the anchor, added to the parent.
GameSprite* createSpriteInSharedLayoutBox(const std::string& layoutKey, engine::CCNode* parent,
                                          const std::string& frameName, int zOrder, const engine::CCPoint& anchor);
// A multi-line label in the entry's box at the entry's font size (StringLabelList::create);
// null without the entry.
StringLabelList* createStringLabelListInSharedLayoutBox(const std::string& layoutKey, int layerIndex,
                                                        const std::string& fontName, const std::string& text,
                                                        const engine::ccColor3B& color, int alignment, int zOrder,
                                                        float lineSpacing, bool wrap);
// An image file sprite at the entry's rectangle, anchor (0, 1), on the layer.
engine::CCNode* addImageFromLayoutKey(const std::string& imagePath, const std::string& layoutKey, int layerIndex,
                                      int zOrder);
engine::CCNode* addImageFromLayout(const std::string& imagePath, const LayoutCache* entry, int layerIndex, int zOrder);
// Whether the touch lies in the entry's rectangle; false for no entry.
bool isTouchInLayoutCache(engine::CCTouch* touch, const LayoutCache* entry);
// The GL view's design size times its horizontal and vertical scale.
engine::CCSize getDesignSizeInPixels();
// The point shifted by the shared layers' screen offsets (vertical only: the system bar's).
engine::CCPoint toLayerPoint(const engine::CCPoint& point);
// The touch location through toLayerPoint; (0, 0) without a touch.
engine::CCPoint getTouchPosition(engine::CCTouch* touch);

// The number in number font 16 at the entry's point for the anchor (z-order 3), sliding in from
// the right edge and reporting to the holder; null without the entry.
BitmapLabelEx* addSlidingNumberLabel(LabelSlideHolder* holder, int layerIndex, const std::string& layoutKey,
                                     int number, const engine::CCPoint& anchor);
// A number label of the font at the layout entry: the font's batch node for the layer and
// z-order is prepared, and the label stands on the point of the entry's rectangle that the
// anchor names (BitmapLabelUtil::createLabelInRect). Null without the entry, for an invalid
// font or a missing font texture.
BitmapLabelEx* addLayoutNumberLabelWithFont(const std::string& entryName, int fontIndex, int layerIndex,
                                            const std::string& text, const engine::CCPoint& anchor, int zOrder,
                                            float scale);
// The same anchored at the middle of the right edge.
BitmapLabelEx* addSlidingNumberLabelRight(LabelSlideHolder* holder, int layerIndex, const std::string& layoutKey,
                                          int number);
// The node cached under (group, key) moved to the entry's x + dx; null when none is cached.
engine::CCNode* moveCachedNodeToLayoutX(const std::string& group, const std::string& key,
                                        const std::string& layoutKey, float dx);
// The same with the entry named group + "_" + key.
engine::CCNode* repositionCachedNode(const std::string& group, const std::string& key, float dx);
// The batch node of "unit_ills_" + name + ".png" cached under "unitillsBatch:layer:name:z".
engine::CCSpriteBatchNode* getUnitIllustrationBatch(int layerIndex, const std::string& name, int zOrder);
// The battle buff sheet and the unit sheet registered with their textures.
void preloadBattleBuffSheets();

// Plays the flip-book endlessly on the shared layer: the layer is stored in it, it is put on
// the layer unless it is a child there already, its sprite is shown at (x, y) and runs its
// animation forever. False (nothing run) without a sprite or an animation of sprite frames.
bool playLoopAnimationAt(FrameAnime* anime, int layerIndex, float x, float y);

// A batch node of the image's texture read through the shared archive loader.
engine::CCSpriteBatchNode* createBatchNodeWithLoader(const std::string& imagePath, unsigned int capacity);
// Replaces the numeric text at the index by its value minus the amount; nothing outside.
void decrementNumberText(std::vector<std::string>& texts, std::size_t index, int amount);

// Buttons at layout entries: the frames as sprites in the batch node, anchor (0, 1), at their
// natural size, the pressed frame as the highlight; the button at the entry's x and y (y less
// dy for the shifted one), created and attached. Null when the entry or the normal frame is
// missing.
SpriteButton* addFrameButtonAtLayout(engine::CCSpriteBatchNode* batch, int layerIndex, int buttonId,
                                     const std::string& layoutKey, const std::string& normalFrame,
                                     const std::string& pressedFrame);
SpriteButton* addFrameButtonAtLayoutShifted(engine::CCSpriteBatchNode* batch, int layerIndex, int buttonId,
                                            const std::string& layoutKey, const std::string& normalFrame,
                                            const std::string& pressedFrame, float dy);

// The sprite of the frame type + "_" + subType of "image/ui/unit/equipment_icon.png", in that
// image's batch node (capacity 48) on the layer at the z-order, anchor (0, 1), at (x, y),
// sized to each of width and height that is not negative. Null when the frame is missing.
GameSprite* createEquipmentIcon(const std::string& type, int layerIndex, int zOrder, const std::string& subType,
                                float x, float y, float width, float height);

// The stand plate frame of a rarity: kind 3 the "_small_active" frame, else the "_small" one;
// rarities 1 to 5 "rare<n>", 0 and -1 "common", any other "rare6".
std::string getUnitStandFrameName(int rarity, int kind);
// The stand plate under a unit, kept in the UI cache under the group "UnitStand:<owner>" and
// the key "<owner>:<part1>:<part2>:<active>": the cached plate (added to the parent when not
// its child) or a new one of the rarity's frame (z-order 1, anchor (0, 1)); either way placed
// at (x, y), tagged and shown. Null when the frame is missing.
engine::CCNode* addUnitStandPlate(int rarity, engine::CCNode* parent, int x, int y, int ownerId, int tag,
                                  const std::string& keyPart1, const std::string& keyPart2, bool active);

// The unit's illustration standing on its plate (the plate's bounding box centre, moved and
// sized by the unit's master record at size 0.5 like the list icons): a sprite of the batch
// node of "unit_ills_" + imageName + ".png" on the layer (z-order 3), cached in the UI group
// "unitillsSprite:<keyPart1>" under unitIllustrationSpriteKey(unitId, layer, keyPart1,
// keyPart2) and put back into its batch node when it left it. The picture goes into the
// batch node, not under the plate: a plate drawn from another sheet's batch cannot hold it.
// Null without a plate or when the image cannot be loaded.
GameSprite* addUnitIllustSprite(engine::CCNode* plate, int unitId, int layerIndex, int keyPart1,
                                const std::string& imageName, int keyPart2);

// The icon sprite of a unit, "unit_icon_<id>.png" (its "_HD" file on HD displays); null when
// the file is missing.
GameSprite* createUnitIcon(int unitId);
// The (0, 0, 56, 38) rectangle of that icon texture (divided by the content scale when an HD
// display has only the plain file) centred on (x, y), added to the parent, or to the layer without
// one, at z. Null when the texture is missing.
GameSprite* createUnitIconSprite(int unitId, int layerIndex, int zOrder, engine::CCNode* parent, float x, float y);

// A counter shown in a label (a bitmap or a text label).
struct CountDownCounter {
    int value = 0;
    engine::CCNode* label = nullptr;
};
// One step down while above 0; the label shows max(value, 0).
void countDownLabel(CountDownCounter& counter);

// The content width of the node; 0 without one.
float getNodeWidth(const engine::CCNode* node);

// The parts of a composite widget, and two more parts that only hiding reaches.
struct CompositeWidgetParts {
    std::vector<engine::CCNode*> parts;
    engine::CCNode* extra[2] = {nullptr, nullptr};
};
void setPartsVisible(const CompositeWidgetParts& panel, bool visible);
// Two optional nodes.
struct OptionalNodePair {
    engine::CCNode* first = nullptr;
    engine::CCNode* second = nullptr;
};
void setPairVisible(const OptionalNodePair& owner, bool visible);
