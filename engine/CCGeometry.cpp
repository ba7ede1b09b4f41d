#include "engine/CCGeometry.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

bool fuzzyEqual(float a, float b)
{
    return std::fabs(a - b) < FLT_EPSILON;
}

} // namespace

// ---- CCPoint ----------------------------------------------------------------

void CCPoint::setPoint(float x_, float y_)
{
    x = x_;
    y = y_;
}


bool CCPoint::equals(const CCPoint& target) const
{
    return fuzzyEqual(x, target.x) && fuzzyEqual(y, target.y);
}

CCPoint CCPoint::rotateByAngle(const CCPoint& pivot, float angle) const
{
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    const float dx = x - pivot.x;
    const float dy = y - pivot.y;
    return CCPoint(pivot.x + (dx * c - dy * s), pivot.y + (dy * c + dx * s));
}

// ---- CCSize -----------------------------------------------------------------

void CCSize::setSize(float width_, float height_)
{
    width = width_;
    height = height_;
}

CCSize CCSize::operator*(float a) const { return CCSize(width * a, height * a); }

bool CCSize::equals(const CCSize& target) const
{
    return fuzzyEqual(width, target.width) && fuzzyEqual(height, target.height);
}

// ---- CCRect -----------------------------------------------------------------

void CCRect::setRect(float x, float y, float width, float height)
{
    origin.x = x;
    origin.y = y;
    size.width = width;
    size.height = height;
}

float CCRect::getMinX() const { return origin.x; }
float CCRect::getMaxX() const { return origin.x + size.width; }
float CCRect::getMinY() const { return origin.y; }
float CCRect::getMaxY() const { return origin.y + size.height; }

bool CCRect::equals(const CCRect& rect) const
{
    return origin.equals(rect.origin) && size.equals(rect.size);
}

bool CCRect::containsPoint(const CCPoint& point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool CCRect::intersectsRect(const CCRect& rect) const
{
    return !(getMaxX() < rect.getMinX() || rect.getMaxX() < getMinX() || getMaxY() < rect.getMinY() ||
             rect.getMaxY() < getMinY());
}

// ---- Point operations -------------------------------------------------------

float CCPointLength(const CCPoint& v)
{
    return sqrtf(v.x * v.x + v.y * v.y);
}

float CCPointDistance(const CCPoint& a, const CCPoint& b)
{
    return CCPointLength(a - b);
}

CCPoint CCPointNormalize(const CCPoint& v)
{
    const float length = CCPointLength(v);
    if (length == 0.0f) {
        return CCPoint(1.0f, 0.0f);
    }
    return v / length;
}

float CCPointToAngle(const CCPoint& v)
{
    return atan2f(v.y, v.x);
}

CCPoint CCPointLerp(const CCPoint& a, const CCPoint& b, float t)
{
    return a * (1.0f - t) + b * t;
}

float clampFloat(float value, float x, float y)
{
    const float lo = x < y ? x : y;
    const float hi = x < y ? y : x;
    if (value < lo) {
        return lo;
    }
    if (value < hi) {
        return value;
    }
    return hi;
}

CCPoint CCPointClamp(const CCPoint& p, const CCPoint& minInclusive, const CCPoint& maxInclusive)
{
    return CCPoint(clampFloat(p.x, minInclusive.x, maxInclusive.x), clampFloat(p.y, minInclusive.y, maxInclusive.y));
}

CCPoint CCPointRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle)
{
    return v.rotateByAngle(pivot, angle);
}

bool CCPointLineIntersect(const CCPoint& A, const CCPoint& B, const CCPoint& C, const CCPoint& D,
                          float* s, float* t)
{
    // A line is undefined when its two points coincide (exact comparison).
    if ((A.x == B.x && A.y == B.y) || (C.x == D.x && C.y == D.y)) {
        return false;
    }

    const float BAx = B.x - A.x;
    const float BAy = B.y - A.y;
    const float DCx = D.x - C.x;
    const float DCy = D.y - C.y;
    const float ACx = A.x - C.x;
    const float ACy = A.y - C.y;

    float S = DCx * ACy - DCy * ACx;
    float T = BAx * ACy - BAy * ACx;
    const float d = BAx * DCy - BAy * DCx;

    bool result = true;
    if (d == 0.0f) {
        // Coinciding lines when S or T is 0, parallel otherwise; S and T stay undivided.
        result = (S == 0.0f || T == 0.0f);
    } else {
        S /= d;
        T /= d;
    }
    if (s) {
        *s = S;
    }
    if (t) {
        *t = T;
    }
    return result;
}

// ---- Geometry from text -----------------------------------------------------

bool splitBracedPair(const char* text, std::vector<std::string>& pieces)
{
    pieces.clear();
    if (text == nullptr) {
        return false;
    }
    const std::string content(text);
    if (content.empty()) {
        return false;
    }

    const std::size_t left = content.find('{');
    const std::size_t right = content.find('}');
    if (left == std::string::npos || right == std::string::npos || left > right) {
        return false;
    }

    const std::string inner = content.substr(left + 1, right - left - 1);
    if (inner.empty() || inner.find('{') != std::string::npos || inner.find('}') != std::string::npos) {
        return false;
    }

    // Cut at every ',' without trimming.
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t comma = inner.find(',', begin);
        if (comma == std::string::npos) {
            parts.push_back(inner.substr(begin));
            break;
        }
        parts.push_back(inner.substr(begin, comma - begin));
        begin = comma + 1;
    }

    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
        return false;
    }
    pieces = std::move(parts);
    return true;
}

CCPoint CCPointFromString(const char* text)
{
    std::vector<std::string> pieces;
    if (!splitBracedPair(text, pieces)) {
        return CCPointZero;
    }
    return CCPoint(static_cast<float>(std::atof(pieces[0].c_str())), static_cast<float>(std::atof(pieces[1].c_str())));
}

CCSize CCSizeFromString(const char* text)
{
    std::vector<std::string> pieces;
    if (!splitBracedPair(text, pieces)) {
        return CCSizeZero;
    }
    return CCSize(static_cast<float>(std::atof(pieces[0].c_str())), static_cast<float>(std::atof(pieces[1].c_str())));
}

CCRect CCRectFromString(const char* text)
{
    if (text == nullptr) {
        return CCRectZero;
    }
    const std::string content(text);

    // The first '{' and the third '}' of the whole text.
    const std::size_t left = content.find('{');
    std::size_t right = content.find('}');
    for (int i = 1; i < 3 && right != std::string::npos; ++i) {
        right = content.find('}', right + 1);
    }
    if (left == std::string::npos || right == std::string::npos || left > right) {
        return CCRectZero;
    }

    // For "{{1,2},{3,4}}" this keeps "{1,2},{3,4}".
    const std::string kept = content.substr(left + 1, right - left - 1);

    std::size_t pointEnd = kept.find('}');
    if (pointEnd == std::string::npos) {
        return CCRectZero;
    }
    pointEnd = kept.find(',', pointEnd);
    if (pointEnd == std::string::npos) {
        return CCRectZero;
    }

    const std::string pointText = kept.substr(0, pointEnd);
    const std::string sizeText = kept.substr(pointEnd + 1);

    std::vector<std::string> pointPieces;
    std::vector<std::string> sizePieces;
    if (!splitBracedPair(pointText.c_str(), pointPieces) || !splitBracedPair(sizeText.c_str(), sizePieces)) {
        return CCRectZero;
    }

    return CCRect(static_cast<float>(std::atof(pointPieces[0].c_str())),
                  static_cast<float>(std::atof(pointPieces[1].c_str())),
                  static_cast<float>(std::atof(sizePieces[0].c_str())),
                  static_cast<float>(std::atof(sizePieces[1].c_str())));
}

CCPoint CCPointFromString(const std::string& text) { return CCPointFromString(text.c_str()); }
CCSize CCSizeFromString(const std::string& text) { return CCSizeFromString(text.c_str()); }
CCRect CCRectFromString(const std::string& text) { return CCRectFromString(text.c_str()); }

} // namespace engine
