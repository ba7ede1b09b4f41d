#pragma once
// Small operations that many screens call around the scene base: a layer sliding out to the
// left, touch and window measures, and the pop of a result row's icon and number.

namespace engine {
class CCNode;
class CCTouch;
class CCPoint;
} // namespace engine

class BitmapLabelEx;

// The layer moves from (0, 0) to (-window width, 0) with an ease-out move after the delay.
void slideLayerOutLeft(int layerIndex, float duration, float delay);
// The touch's view location in GL coordinates.
engine::CCPoint touchToGl(engine::CCTouch* touch);
// The window width in whole points.
int getWinWidth();
// `node` swells to 1.2 and back over 0.2 s; every glyph of `label` settles to 1 then shrinks to
// 0.8. Either may be null.
void popTwoNodes(engine::CCNode* node, BitmapLabelEx* label);
