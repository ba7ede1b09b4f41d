#pragma once
// The table of the game's 38 bitmap number fonts and their shared glyph batch nodes: one
// per (font, shared layer, z-order), kept in the UI node cache's group "common" under
// "BitmapLabelUtil_<font>_<layer>_<z-order>", with "_HD" appended in HD mode.

#include "engine/CCGeometry.h"

#include <string>

namespace engine {
class CCSpriteBatchNode;
}

class BitmapLabelEx;

class BitmapLabelUtil {
public:
    static constexpr int kFontCount = 38;
    static constexpr unsigned int kDefaultCapacity = 64;

    // The font's path without extension ("font/unit_num12"); empty for an index outside 0 to 37.
    static std::string getFontName(int fontIndex);
    static std::string makeBatchNodeKey(int fontIndex, int layerIndex, int zOrder);
    // The key of the font's batch node for the layer and z-order; the node is created from the
    // font's texture (capacity 64 when 0) and cached when missing, and added to the layer at
    // the z-order when not there. Empty when the font index is invalid or the texture missing.
    static std::string prepareBatchNode(int fontIndex, int layerIndex, int zOrder, unsigned int capacity);
    // The same, answering the node (null where the key would be empty).
    static engine::CCSpriteBatchNode* getBatchNode(int fontIndex, int layerIndex, int zOrder, unsigned int capacity);
    // A label in the batch node named by a key as above; null for a malformed key.
    static BitmapLabelEx* createLabelWithKey(const std::string& batchKey, const std::string& text,
                                             const engine::CCPoint& anchor, int zOrder, float x, float y,
                                             float scale);
    // A label with anchor (0, 1) in the given batch node of the font.
    // A label of the font in its shared batch node of the layer and z-order (createNumberLabel).
    static BitmapLabelEx* createLabel(int fontIndex, int layerIndex, const std::string& text,
                                      const engine::CCPoint& anchor, int zOrder, float x, float y, float scale);
    // A label of the font in its batch node of the layer and z-order, standing on the point of
    // the rectangle (top-left x, y, width, height) that the anchor names; null for an invalid
    // font or a missing texture.
    static BitmapLabelEx* createLabelInRect(int fontIndex, int layerIndex, const std::string& text,
                                            const engine::CCPoint& anchor, int zOrder, float x, float y, float width,
                                            float height, float scale);
    static BitmapLabelEx* createLabelInBatch(const std::string& text, engine::CCSpriteBatchNode* batchNode,
                                             int fontIndex, int zOrder, float x, float y, float scale);
};

// A number label of the font on the shared layer, in the batch node of (font, layer, z-order);
// null for an invalid font index or a missing font texture.
BitmapLabelEx* createNumberLabel(int fontIndex, int layerIndex, const std::string& text,
                                 const engine::CCPoint& anchor, int zOrder, float x, float y, float scale);
// A count label of min(count, 99), centred, taken unchanged from the UI node cache when both
// cache names are given and a label is cached there (else made and cached); placed at the
// design position (x - 1, y - 3) and shown.
BitmapLabelEx* createCountLabel(int fontIndex, int layerIndex, float x, float y, int count, int zOrder,
                                const std::string& cacheGroup, const std::string& cacheKey);
