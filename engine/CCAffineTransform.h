// 2D affine transforms.
#pragma once

#include "engine/CCGeometry.h"

namespace engine {

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct CCAffineTransform
{
    float a, b, c, d;
    float tx, ty;
};

inline constexpr CCAffineTransform CCAffineTransformIdentity{1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

CCAffineTransform CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty);
CCAffineTransform CCAffineTransformMakeIdentity();

// Products and sums in double precision, converted to float32 at the end.
CCPoint CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t);
// The axis-aligned bounds of the four transformed corners.
CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& t);

// Translation expressed in the transform's own space.
CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float x, float y);
CCAffineTransform CCAffineTransformScale(const CCAffineTransform& t, float sx, float sy);
// Angle in radians.
CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& t, float angle);
// t1 applied first, then t2.
CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2);
// Not guarded: a singular transform gives infinities / NaN.
CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t);

// Fills a 4x4 column-major matrix m[0..15]: m[0]=a, m[1]=b, m[4]=c, m[5]=d,
// m[12]=tx, m[13]=ty, m[10]=m[15]=1, every other element 0.
void CCAffineTransformToGLMatrix(const CCAffineTransform& t, float* m);

} // namespace engine
