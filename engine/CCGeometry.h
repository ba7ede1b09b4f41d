// Points, sizes and rectangles with their free functions.
//
// Plain copyable values in namespace engine. "Equal" is the FLT_EPSILON test:
// |difference| < FLT_EPSILON on every component (strict less-than).
#pragma once

#include <string>
#include <vector>

namespace engine {

// Degrees to radians, as the engine's rotations and emission angles use it.
constexpr float kCCDegreesToRadians = 0.017453292f;


class CCPoint
{
public:
    float x;
    float y;

    constexpr CCPoint() : x(0.0f), y(0.0f) {}
    constexpr CCPoint(float x_, float y_) : x(x_), y(y_) {}
    constexpr CCPoint(const CCPoint& other) = default;
    CCPoint& operator=(const CCPoint& other) = default;

    void setPoint(float x_, float y_);

    // Inline: actions and the node walk do this arithmetic for every node every frame.
    CCPoint operator+(const CCPoint& right) const { return CCPoint(x + right.x, y + right.y); }
    CCPoint operator-(const CCPoint& right) const { return CCPoint(x - right.x, y - right.y); }
    CCPoint operator*(float a) const { return CCPoint(x * a, y * a); }
    // Not guarded: a zero divisor gives infinities (or NaN for a zero component).
    CCPoint operator/(float a) const { return CCPoint(x / a, y / a); }

    bool equals(const CCPoint& target) const;

    // Rotates this point about the pivot by the angle (radians, counter-clockwise).
    CCPoint rotateByAngle(const CCPoint& pivot, float angle) const;
};

class CCSize
{
public:
    float width;
    float height;

    constexpr CCSize() : width(0.0f), height(0.0f) {}
    constexpr CCSize(float width_, float height_) : width(width_), height(height_) {}
    constexpr CCSize(const CCSize& other) = default;
    CCSize& operator=(const CCSize& other) = default;

    void setSize(float width_, float height_);

    CCSize operator*(float a) const;

    bool equals(const CCSize& target) const;
};

// Width and height are not normalised: negative values stay negative.
class CCRect
{
public:
    CCPoint origin;
    CCSize size;

    constexpr CCRect() : origin(), size() {}
    constexpr CCRect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    constexpr CCRect(const CCRect& other) = default;
    CCRect& operator=(const CCRect& other) = default;

    void setRect(float x, float y, float width, float height);

    float getMinX() const;
    float getMaxX() const;
    float getMinY() const;
    float getMaxY() const;

    bool equals(const CCRect& rect) const;
    // All four edges count as inside.
    bool containsPoint(const CCPoint& point) const;
    // Rectangles that only touch along an edge or at a corner intersect.
    bool intersectsRect(const CCRect& rect) const;
};

inline constexpr CCPoint CCPointZero{0.0f, 0.0f};
inline constexpr CCSize CCSizeZero{0.0f, 0.0f};
inline constexpr CCRect CCRectZero{0.0f, 0.0f, 0.0f, 0.0f};

// ---- Point operations -------------------------------------------------------

// sqrtf(x*x + y*y) in float32.
float CCPointLength(const CCPoint& v);
float CCPointDistance(const CCPoint& a, const CCPoint& b);
// v / length; the zero vector gives (1, 0).
CCPoint CCPointNormalize(const CCPoint& v);
// atan2f(v.y, v.x), radians.
float CCPointToAngle(const CCPoint& v);
// a * (1 - t) + b * t.
CCPoint CCPointLerp(const CCPoint& a, const CCPoint& b, float t);
// Clamps value into [min(x, y), max(x, y)]; the bounds may come in either order.
float clampFloat(float value, float x, float y);
CCPoint CCPointClamp(const CCPoint& p, const CCPoint& minInclusive, const CCPoint& maxInclusive);
CCPoint CCPointRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle);
// Intersection of the lines A->B and C->D; the crossing point is A + s * (B - A).
// False when A equals B or C equals D (exact), or when the lines are parallel and distinct.
// For coinciding lines the result is true and s, t are left undivided.
// Either out pointer may be null.
bool CCPointLineIntersect(const CCPoint& A, const CCPoint& B, const CCPoint& C, const CCPoint& D,
                          float* s, float* t);

// ---- Geometry from text -----------------------------------------------------

// Splits "{a,b}" into exactly two non-empty pieces .
// On failure returns false and leaves `pieces` empty.
bool splitBracedPair(const char* text, std::vector<std::string>& pieces);

// "{a,b}" -> (atof(a), atof(b)); malformed or null text gives the zero point / size.
CCPoint CCPointFromString(const char* text);
CCSize CCSizeFromString(const char* text);
// "{{x,y},{w,h}}" -> (x, y, w, h); malformed or null text gives CCRectZero.
CCRect CCRectFromString(const char* text);

CCPoint CCPointFromString(const std::string& text);
CCSize CCSizeFromString(const std::string& text);
CCRect CCRectFromString(const std::string& text);

} // namespace engine
