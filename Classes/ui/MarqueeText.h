#pragma once
// A text that scrolls through a box: it enters from the right, rests, scrolls until its end is
// visible, rests, and starts again. The layer is clipped to the box.

#include <string>

class StringLabel;

// The box outline on the layer, the layer clipped to it, and the label (alignment 4, the
// current language's font) running the marquee forever. Layout coordinates.
StringLabel* showMarqueeText(const std::string& text, int layerIndex, float x, float y, float width, float height,
                             int fontSize);
