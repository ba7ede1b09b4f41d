#pragma once
// Setting up the scrolling of a shared layer in one call: limits along one axis, drag
// reports on, and a scroll bar on another layer that follows the content.

class ScrollBar;

// Scroll limits of the layer from the scroll length (see GameLayer::setScrollLimit); a new
// bar on the bar layer when the layer has none (value 0, the reversed flag, the bar length, at
// (barX, barY)); the bar shown, its maximum from the scroll length, its value lowered to that
// maximum and its knob refreshed. Null for a refused layer index.
ScrollBar* setupLayerScroll(int layerIndex, int barLayerIndex, bool vertical, bool reversed, float barX, float barY,
                            float barLength, float scrollLength);
// Drag reports on and the layer's vertical scroll limits set to [first, second].
void setLayerScrollLimits(int layerIndex, float first, float second);
