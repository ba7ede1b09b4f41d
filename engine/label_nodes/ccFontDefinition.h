#pragma once
// The rendering request a TrueType label hands to its texture: font, size and box in
// pixels, alignment, fill colour, and the optional shadow and stroke.

#include "engine/CCGeometry.h"
#include "engine/ccTypes.h"

#include <string>

namespace engine {

struct ccFontDefinition {
    std::string fontName;
    int fontSize = 0;      // pixels
    int alignment = 1;     // 0 left, 1 centre, 2 right
    int vertAlignment = 0; // 0 top, 1 centre, 2 bottom
    CCSize dimensions;     // pixels; (0, 0) is the text's own size
    ccColor3B fontFillColor{255, 255, 255};
    bool shadowEnabled = false;
    CCSize shadowOffset;
    float shadowBlur = 0.f;
    float shadowOpacity = 0.f;
    bool strokeEnabled = false;
    ccColor3B strokeColor{0, 0, 0};
    float strokeSize = 0.f;
};

} // namespace engine
