#include "engine/CCAffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

CCAffineTransform CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty)
{
    return CCAffineTransform{a, b, c, d, tx, ty};
}

CCAffineTransform CCAffineTransformMakeIdentity()
{
    return CCAffineTransformMake(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
}

CCPoint CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t)
{
    const double x = static_cast<double>(t.a) * point.x + static_cast<double>(t.c) * point.y + t.tx;
    const double y = static_cast<double>(t.b) * point.x + static_cast<double>(t.d) * point.y + t.ty;
    return CCPoint(static_cast<float>(x), static_cast<float>(y));
}

CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& t)
{
    const float minX0 = rect.getMinX();
    const float maxX0 = rect.getMaxX();
    const float minY0 = rect.getMinY();
    const float maxY0 = rect.getMaxY();

    const CCPoint p1 = CCPointApplyAffineTransform(CCPoint(minX0, minY0), t);
    const CCPoint p2 = CCPointApplyAffineTransform(CCPoint(maxX0, minY0), t);
    const CCPoint p3 = CCPointApplyAffineTransform(CCPoint(minX0, maxY0), t);
    const CCPoint p4 = CCPointApplyAffineTransform(CCPoint(maxX0, maxY0), t);

    const float minX = std::min(std::min(p1.x, p2.x), std::min(p3.x, p4.x));
    const float maxX = std::max(std::max(p1.x, p2.x), std::max(p3.x, p4.x));
    const float minY = std::min(std::min(p1.y, p2.y), std::min(p3.y, p4.y));
    const float maxY = std::max(std::max(p1.y, p2.y), std::max(p3.y, p4.y));

    return CCRect(minX, minY, maxX - minX, maxY - minY);
}

CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float x, float y)
{
    return CCAffineTransformMake(t.a, t.b, t.c, t.d, t.tx + t.a * x + t.c * y, t.ty + t.b * x + t.d * y);
}

CCAffineTransform CCAffineTransformScale(const CCAffineTransform& t, float sx, float sy)
{
    return CCAffineTransformMake(t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty);
}

CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& t, float angle)
{
    const float sn = static_cast<float>(std::sin(static_cast<double>(angle)));
    const float cs = static_cast<float>(std::cos(static_cast<double>(angle)));
    return CCAffineTransformMake(t.a * cs + t.c * sn, t.b * cs + t.d * sn, t.c * cs - t.a * sn, t.d * cs - t.b * sn,
                                 t.tx, t.ty);
}

CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2)
{
    return CCAffineTransformMake(t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d,
                                 t1.c * t2.a + t1.d * t2.c, t1.c * t2.b + t1.d * t2.d,
                                 t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty);
}

CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t)
{
    const float k = 1.0f / (t.a * t.d - t.b * t.c);
    return CCAffineTransformMake(k * t.d, -k * t.b, -k * t.c, k * t.a, k * (t.c * t.ty - t.d * t.tx),
                                 k * (t.b * t.tx - t.a * t.ty));
}

void CCAffineTransformToGLMatrix(const CCAffineTransform& t, float* m)
{
    for (int i = 0; i < 16; ++i) {
        m[i] = 0.0f;
    }
    m[0] = t.a;
    m[1] = t.b;
    m[4] = t.c;
    m[5] = t.d;
    m[10] = 1.0f;
    m[12] = t.tx;
    m[13] = t.ty;
    m[15] = 1.0f;
}

} // namespace engine
