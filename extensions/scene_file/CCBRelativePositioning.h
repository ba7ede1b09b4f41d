#pragma once

// Placement rules shared by the property parsers and the animation manager: positions and
// sizes relative to the container, scales relative to the resolution.

#include "engine/CCGeometry.h"

namespace engine {
class CCNode;
}

namespace engine::extension {

enum {
    kCCBPositionTypeRelativeBottomLeft = 0,
    kCCBPositionTypeRelativeTopLeft = 1,
    kCCBPositionTypeRelativeTopRight = 2,
    kCCBPositionTypeRelativeBottomRight = 3,
    kCCBPositionTypePercent = 4,
    kCCBPositionTypeMultiplyResolution = 5,
};

enum {
    kCCBSizeTypeAbsolute = 0,
    kCCBSizeTypePercent = 1,
    kCCBSizeTypeRelativeContainer = 2,
    kCCBSizeTypeHorizontalPercent = 3,
    kCCBSizeTypeVerticalPercent = 4,
    kCCBSizeTypeMultiplyResolution = 5,
};

enum {
    kCCBScaleTypeAbsolute = 0,
    kCCBScaleTypeMultiplyResolution = 1,
};

// The point of a position kind inside a container; (0, 0) for an unknown kind.
CCPoint getAbsolutePosition(const CCPoint& pt, int type, const CCSize& containerSize, const char* propName);
// Sets the node's scale, multiplied by the resolution scale for kind 1.
void setRelativeScale(CCNode* node, float scaleX, float scaleY, int type, const char* propName);
// Converts a size kind; an unknown kind logs "Unknown CCB type." and keeps the size as read.
CCSize getRelativeSize(const CCSize& size, int type, const CCSize& containerSize);

}  // namespace engine::extension
