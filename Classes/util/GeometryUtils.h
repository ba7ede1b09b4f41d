#pragma once
// Screen geometry and percentage scaling of amounts. Stateless.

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
