#include "Classes/ui/GeometryUtils.h"

#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"
#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"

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

engine::CCPoint bezierPoint(const engine::CCPoint& p0, const engine::CCPoint& p1, const engine::CCPoint& p2,
                            const engine::CCPoint& p3, float t)
{
    const double u = 1.0 - t;
    const double a = u * u * u;
    const double b = 3.0 * t * u * u;
    const double c = 3.0 * static_cast<double>(t) * t * u;
    const double d = static_cast<double>(t) * t * t;
    return engine::CCPoint(static_cast<float>(p0.x * a + b * p1.x + c * p2.x + p3.x * d),
                           static_cast<float>(p0.y * a + b * p1.y + c * p2.y + p3.y * d));
}

engine::CCPoint circlePoint(const engine::CCPoint& centre, float time, float radius, float phase, float angularSpeed)
{
    const float angle = time * angularSpeed + phase;
    return engine::CCPoint(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
}

float pathLength(const std::vector<engine::CCPoint>& path)
{
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += pointDistance(path[i - 1].x, path[i - 1].y, path[i].x, path[i].y);
    return length;
}

float lastSegmentLength(const std::vector<engine::CCPoint>& path)
{
    if (path.size() < 2) return 0.0f;
    const engine::CCPoint& a = path[path.size() - 2];
    const engine::CCPoint& b = path.back();
    return pointDistance(a.x, a.y, b.x, b.y);
}

engine::CCSize rowContentSize(unsigned int count)
{
    return engine::CCSize(20.0f + 95.0f * static_cast<float>(count), 20.0f);
}

bool isInVisibleArea(bool inputDisabled, const engine::CCPoint& touch)
{
    if (inputDisabled) return false;
    const int usable = getUsableWinHeight();
    float y = touch.y - static_cast<float>((getScreenHeight() - usable) / 2);
    if (isSystemBarEnabled()) y -= 18.0f;
    return touch.x >= 0.0f && touch.x < static_cast<float>(getScreenWidth()) && y >= 0.0f &&
           y < static_cast<float>(usable);
}

void updateGaugeFill(engine::extension::CCScale9Sprite* fill, float fullWidth, float height, float percentage)
{
    if (fill) fill->setPreferredSize(engine::CCSize(fullWidth * percentage / 100.0f, height));
}
