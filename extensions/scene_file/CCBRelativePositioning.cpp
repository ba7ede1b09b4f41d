#include "extensions/scene_file/CCBRelativePositioning.h"

#include "engine/CCNode.h"
#include "engine/platform/CCCommon.h"
#include "extensions/scene_file/CCBReader.h"

#include <cmath>
#include <cstdint>

namespace engine::extension {

namespace {
// Toward zero as a 32-bit integer, and back; out-of-range values saturate instead of being
// undefined.
float ccbTruncate(float value)
{
    if (!(value == value)) return 0.0f;
    if (value >= 2147483647.0f) return 2147483647.0f;
    if (value <= -2147483648.0f) return -2147483648.0f;
    return static_cast<float>(static_cast<int32_t>(value));
}
}  // namespace

CCPoint getAbsolutePosition(const CCPoint& pt, int type, const CCSize& containerSize, const char*)
{
    const float s = CCBReader::getResolutionScale();
    switch (type) {
    case kCCBPositionTypeRelativeBottomLeft: return pt;
    case kCCBPositionTypeRelativeTopLeft: return CCPoint(pt.x, containerSize.height - pt.y);
    case kCCBPositionTypeRelativeTopRight:
        return CCPoint(containerSize.width - pt.x, containerSize.height - pt.y);
    case kCCBPositionTypeRelativeBottomRight: return CCPoint(containerSize.width - pt.x, pt.y);
    case kCCBPositionTypePercent:
        return CCPoint(ccbTruncate(containerSize.width * pt.x / 100.0f), ccbTruncate(containerSize.height * pt.y / 100.0f));
    case kCCBPositionTypeMultiplyResolution: return CCPoint(pt.x * s, pt.y * s);
    default: return CCPoint(0, 0);
    }
}

void setRelativeScale(CCNode* node, float scaleX, float scaleY, int type, const char*)
{
    if (type == kCCBScaleTypeMultiplyResolution) {
        const float s = CCBReader::getResolutionScale();
        scaleX *= s;
        scaleY *= s;
    }
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
}

CCSize getRelativeSize(const CCSize& size, int type, const CCSize& containerSize)
{
    const float W = containerSize.width, H = containerSize.height;
    switch (type) {
    case kCCBSizeTypeAbsolute: return size;
    case kCCBSizeTypePercent: return CCSize(ccbTruncate(W * size.width / 100.0f), ccbTruncate(H * size.height / 100.0f));
    case kCCBSizeTypeRelativeContainer: return CCSize(W - size.width, H - size.height);
    case kCCBSizeTypeHorizontalPercent: return CCSize(ccbTruncate(W * size.width / 100.0f), size.height);
    case kCCBSizeTypeVerticalPercent: return CCSize(size.width, ccbTruncate(H * size.height / 100.0f));
    case kCCBSizeTypeMultiplyResolution: {
        const float s = CCBReader::getResolutionScale();
        return CCSize(size.width * s, size.height * s);
    }
    default: logMessage("Unknown CCB type."); return size;
    }
}

}  // namespace engine::extension
