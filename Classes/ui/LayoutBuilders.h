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
class CCSpriteBatchNode;
class CCTouch;
} // namespace engine

class GameSprite;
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
// A sprite of the frame at the entry's rectangle with the anchor, added to the parent.
GameSprite* createSpriteInSharedLayoutBox(const std::string& layoutKey, engine::CCNode* parent,
                                          const std::string& frameName, int zOrder, const engine::CCPoint& anchor);
// An image file sprite at the entry's rectangle, anchor (0, 1), on the layer.
engine::CCNode* addImageFromLayoutKey(const std::string& imagePath, const std::string& layoutKey, int layerIndex,
                                      int zOrder);
// Whether the touch lies in the entry's rectangle; false for no entry.
bool isTouchInLayoutCache(engine::CCTouch* touch, const LayoutCache* entry);

// A batch node of the image's texture read through the shared archive loader.
engine::CCSpriteBatchNode* createBatchNodeWithLoader(const std::string& imagePath, unsigned int capacity);
// Replaces the numeric text at the index by its value minus the amount; nothing outside.
void decrementNumberText(std::vector<std::string>& texts, std::size_t index, int amount);
