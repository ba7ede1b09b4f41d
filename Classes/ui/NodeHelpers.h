#pragma once
// Sizes and coordinates that screens read while placing nodes on the shared layers. Layout
// coordinates have their origin at the top left with y downward.

#include "engine/CCGeometry.h"

namespace engine {
class CCNode;
}

// The director's window width in points, truncated.
int getWindowWidth();
// The window height in points, truncated, less 36 while the system bar is shown.
int getUsableWinHeight();
// Content height x vertical scale x the node's resolution scale, truncated.
int getScaledHeight(engine::CCNode* node);
// Scales the node vertically so that its displayed height is `height`.
void setNodeHeight(engine::CCNode* node, float height);
// Scales the node horizontally so that its displayed width (content width x the node's
// resolution scale x scale) is `width`; nothing when it already is.
void setNodeWidth(engine::CCNode* node, float width);
void setNodeSize(engine::CCNode* node, float width, float height);
// The director's window height in points, truncated.
int getWinHeight();
// White again, undoing grayOutNode.
void restoreNodeColor(engine::CCNode* node);
// The disabled look: colour (100, 100, 100).
void grayOutNode(engine::CCNode* node);
// (x, h - y) with h the node's content height, or the window height when that is 0.
engine::CCPoint convertTopLeftInNode(engine::CCNode* node, float x, float y);
// A layout point in the engine coordinates of shared layer 1.
engine::CCPoint convertTopLeftPoint(float x, float y);
