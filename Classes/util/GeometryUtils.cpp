#include "Classes/util/GeometryUtils.h"

#include <cmath>

void rotatePointAboutCentre(float* x, float* y, float cx, float cy, float degrees)
{
    const float dx = *x - cx;
    const float dy = *y - cy;
    const float r = degrees * 0.017453292f;
    const float s = std::sin(r);
    const float c = std::cos(r);
    *x = dx * c - dy * s + cx;
    *y = dy * c + dx * s + cy;
}

float pointDistance(float x1, float y1, float x2, float y2)
{
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

bool rectsOverlap(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh)
{
    // 64-bit sums: a far-out rectangle must not wrap into an overlap.
    const long long aRight = static_cast<long long>(ax) + aw, aTop = static_cast<long long>(ay) + ah;
    const long long bRight = static_cast<long long>(bx) + bw, bTop = static_cast<long long>(by) + bh;
    return by < aTop && bx < aRight && ay < bTop && ax < bRight;
}

bool rectContains(int ox, int oy, int ow, int oh, int ix, int iy, int iw, int ih)
{
    return ix >= ox && iy >= oy && static_cast<long long>(oy) + oh >= static_cast<long long>(iy) + ih &&
           static_cast<long long>(ox) + ow >= static_cast<long long>(ix) + iw;
}

float pingPongWrap(int* direction, float value, float base, float offset, float span)
{
    if (direction != nullptr) *direction = kPingPongRising;
    const float period = 2.0f * span;
    float r = static_cast<float>(std::fmod(static_cast<double>(value - base), static_cast<double>(period)));
    if (r < 0.0f) r += period;
    if (r > span) {
        if (direction != nullptr) *direction = kPingPongFalling;
        r = period - r;
    }
    return r + offset;
}

int scaleAmountByPercent(int amount, int percent, int cap)
{
    if (amount == 0 || percent == 0) return 0;
    int scaled = amount;
    if (percent != 100) {
        scaled = static_cast<int>(static_cast<float>(amount) / 100.0f * static_cast<float>(percent));
        if (scaled <= 1) scaled = 1;
    }
    return scaled < cap ? scaled : cap;
}

int percentOfAmount(int amount, float percent)
{
    return static_cast<int>(static_cast<float>(amount) * percent / 100.0f);
}
