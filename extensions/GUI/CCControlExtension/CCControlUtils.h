#pragma once
// Colour conversions between hue-saturation-value and red-green-blue, and a helper that puts
// a sprite of a named sprite frame into a node.

#include "engine/CCGeometry.h"

namespace engine {
class CCNode;
class CCSprite;
}

namespace engine::extension {

// Hue in degrees [0, 360), saturation and value in [0, 1].
struct HSV {
    double h = 0.0;
    double s = 0.0;
    double v = 0.0;
};

// Channels in [0, 1].
struct RGBA {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 0.0;
};

// Stores `value` in a retained field: the new value retained, the old one released, nothing
// done when they are the same object.
template <typename T>
void controlAssignRetained(T*& field, T* value)
{
    if (field == value)
        return;
    if (value)
        value->retain();
    if (field)
        field->release();
    field = value;
}

class CCControlUtils {
public:
    // A sprite of the named frame placed in the target; null when there is no such frame.
    static CCSprite* addSpriteToTarget(const char* frameName, CCNode* target, const CCPoint& position,
                                       const CCPoint& anchor);
    static HSV hsvFromRgb(RGBA value);
    static RGBA rgbFromHsv(HSV value);
};

} // namespace engine::extension
