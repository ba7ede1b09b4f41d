#pragma once
// The functions screens build their pictures with: HD-aware sprites from sprite frames and
// textures, sprites on shared layers and on cached sprite batch nodes. Positions are layout
// coordinates (origin top left, y downward).

#include "engine/CCGeometry.h"

#include <string>

namespace engine {
class CCNode;
class CCSprite;
class CCSpriteBatchNode;
class CCTexture2D;
} // namespace engine

class DelayedShowElement;
class GameSprite;

// The texture of a UI image (its "_HD" variant in HD mode when there is one), loaded or found
// cached, with its file name recorded on it; null when it cannot be loaded.
engine::CCTexture2D* loadUiTexture(const std::string& path);

// Outside HD mode the named frame; in HD mode its "_HD" variant at scale multiplier 1 when
// cached, else the plain frame at 1.9999875. Nothing when no frame is cached.
void setSpriteFrameHd(engine::CCSprite* sprite, const std::string& frameName);

// A sprite of the frame with the anchor at (x, y), sized to each of width and height that is
// 0 or more, added to the parent at the z-order; null (nothing added) when the frame is missing.
GameSprite* addSpriteFromFrame(engine::CCNode* parent, const std::string& frameName, int zOrder,
                               const engine::CCPoint& anchor, float x, float y, float width, float height);
GameSprite* addSprite(engine::CCNode* parent, const std::string& frameName, int zOrder,
                      const engine::CCPoint& anchor, float x, float y);
// A sprite of the frame at (x, y) on the shared layer at the z-order; null when the frame is missing.
GameSprite* addSpriteAt(const std::string& frameName, int layerIndex, int zOrder, float x, float y);
// A sprite of the whole texture at (x, y) on the shared layer at the z-order.
GameSprite* addTextureSprite(engine::CCTexture2D* texture, int layerIndex, int zOrder,
                             const engine::CCPoint& anchor, float x, float y);
// A sprite of the texture rectangle; anchor (0, 0) for kind 2, else (0, 1).
GameSprite* createSpriteWithTexture(engine::CCTexture2D* texture, const engine::CCRect& rect, int kind);

// Sprites added to a batch node, showing a rectangle of, or the whole of, its texture.
GameSprite* addBatchSprite(engine::CCSpriteBatchNode* batchNode, const engine::CCRect& textureRect,
                           const engine::CCPoint& anchor, float x, float y);
GameSprite* addBatchTextureSprite(engine::CCSpriteBatchNode* batchNode, const engine::CCPoint& anchor, float x,
                                  float y);
// Anchor (0, 1); the z-order applies when it is 0 or more.
GameSprite* createBatchSprite(engine::CCSpriteBatchNode* batchNode, int zOrder, const engine::CCRect& textureRect,
                              float x, float y);
GameSprite* createBatchSprite(engine::CCSpriteBatchNode* batchNode, const engine::CCRect& textureRect, float x,
                              float y);
// The sprite cached under (group, key), or a new one of the batch node's whole texture cached
// there; put back into the batch node when it left it; placed at (x, y) and shown.
GameSprite* getBatchSpriteWithKey(const std::string& groupKey, const std::string& spriteKey,
                                  engine::CCSpriteBatchNode* batchNode, float x, float y);

// The sprite of the named frame cached under (group, key), made from the frame and cached when
// missing; put into the batch node when it is elsewhere, and shown. Null when the frame is missing.
GameSprite* getBatchFrameSpriteWithKey(engine::CCSpriteBatchNode* batchNode, const std::string& groupKey,
                                       const std::string& spriteKey, const std::string& frameName);

// The batch node cached under the key, created from the file with the capacity (29 when 0)
// when missing; added to the shared layer at the z-order unless the layer holds it already.
// Null when the file cannot be loaded.
engine::CCSpriteBatchNode* getOrCreateBatchNode(const std::string& fileName, const std::string& key, int layerIndex,
                                                int zOrder, unsigned int capacity);
// The batch nodes item frames draw into, for the layer around the z-order.
void prepareItemFrameBatchNodes(int layerIndex, int zOrder, unsigned int capacity);
// A sprite of the texture scaled so that its displayed width and height (content size x scale
// x resolution scale, in whole points) are the given ones; an axis already there keeps scale 1.
GameSprite* createSizedSprite(engine::CCTexture2D* texture, int width, int height);

// One frame of a delayed list element: counts its countdown down, and once it was 1 or less
// shows a not yet shown element and puts it on its shared layer at its z-order (only when it
// has no parent yet, so a caller that placed it already keeps its place).
void showWhenDue(DelayedShowElement* element);
