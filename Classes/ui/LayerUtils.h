#pragma once
// Helpers that screens use with the shared layers: fill rectangles, touch tests against
// layers and rectangles, the screen size and the system bar option. File access for screens
// and loaders alike is in util/FileAccess.h.

#include "Classes/util/FileAccess.h"
#include "engine/CCGeometry.h"
#include "engine/ccTypes.h"

#include <string>

namespace engine {
class CCNode;
class CCTexture2D;
class CCTouch;
} // namespace engine

// The in-game system bar is shown: bit 0 of the screen kind (the tall kinds 3 and 9). A screen
// kind not yet chosen (negative) shows no bar.
bool isSystemBarEnabled();

// A white "fill.png" sprite tinted with the colour, at the opacity, anchored top left at the
// layout point (x, y) and scaled to width x height, added to the layer at the z-order.
// Null for a refused layer index.
engine::CCNode* addFillSprite(int layerIndex, const engine::ccColor3B& colour, int zOrder, int opacity, float x,
                              float y, float width, float height);
// Shows or hides the shared overlay layer 83 (the opening movie hides it while it plays).
void setOverlayLayerVisible(bool visible);
// Records the shared layer the node was placed in (on the node classes that keep it).
void setNodeLayerIndex(engine::CCNode* node, int layerIndex);

bool isTouchInLayerView(engine::CCTouch* touch, int layerIndex);
// `rect` in layout coordinates; edges count as inside.
bool isTouchInRect(engine::CCTouch* touch, const engine::CCRect& rect);
bool isTouchInScreen(engine::CCTouch* touch);

int getScreenWidth();
int getScreenHeight();
// Content width x horizontal scale x the node's resolution scale, truncated.
int getScaledWidth(engine::CCNode* node);
