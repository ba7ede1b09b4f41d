#pragma once
// Screen geometry, curves, paths and percentage scaling of amounts. Stateless.

#include "engine/CCGeometry.h"

#include <vector>

namespace engine::extension {
class CCScale9Sprite;
}

// Turns (x, y) about (cx, cy) by the angle in degrees (counter-clockwise with y up).
void rotatePointAboutCentre(float* x, float* y, float cx, float cy, float degrees);
float pointDistance(float x1, float y1, float x2, float y2);
// Rectangles as x, y, width, height; edges that only touch do not overlap.
bool rectsOverlap(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh);
// Shared edges count as contained.
bool rectContains(int ox, int oy, int ow, int oh, int ix, int iy, int iw, int ih);

// Direction codes of pingPongWrap.
constexpr int kPingPongRising = 2000;
constexpr int kPingPongFalling = 1000;
// The value travelling from `base` over a period of 2 * span, rising then falling; the result
// is offset by `offset`, and `direction` tells which half it is in.
float pingPongWrap(int* direction, float value, float base, float offset, float span);

// 0 for a zero amount or percent; the amount itself for 100 percent; otherwise amount / 100 *
// percent truncated and at least 1; never above the cap.
int scaleAmountByPercent(int amount, int percent, int cap);
// amount * percent / 100 truncated.
int percentOfAmount(int amount, float percent);

// The cubic Bezier curve through p0..p3 at t (powers in double precision).
engine::CCPoint bezierPoint(const engine::CCPoint& p0, const engine::CCPoint& p1, const engine::CCPoint& p2,
                            const engine::CCPoint& p3, float t);
// centre + radius * (cos a, sin a) with a = time * angularSpeed + phase, in radians.
engine::CCPoint circlePoint(const engine::CCPoint& centre, float time, float radius, float phase,
                            float angularSpeed);
// The summed distances between consecutive points; 0 for fewer than two.
float pathLength(const std::vector<engine::CCPoint>& path);
// The distance between the last two points; 0 for fewer than two.
float lastSegmentLength(const std::vector<engine::CCPoint>& path);
// A row of `count` cells: 20 + 95 per cell wide, 20 high.
engine::CCSize rowContentSize(unsigned int count);
// Whether a touch lies in the usable screen: never while input is disabled; the touch's y is
// taken less half the screen's unused height (and 18 more under a shown system bar).
bool isInVisibleArea(bool inputDisabled, const engine::CCPoint& touch);
// The gauge's fill stretched to `percentage` of the full width, at the gauge's height.
void updateGaugeFill(engine::extension::CCScale9Sprite* fill, float fullWidth, float height, float percentage);
