// 4 x 4 float matrices in column-major order: element index = column * 4 + row;
// elements 12, 13 and 14 hold the translation. Each operation writes its result into its first
// argument and returns it (or null where stated, leaving the output unchanged).
#pragma once

#include "engine/math/utility.h"

struct kmVec3;

struct kmMat4
{
    kmScalar mat[16];
};

kmMat4* kmMat4Identity(kmMat4* pOut);
// Copies 16 floats; pOut == pIn is a fatal assertion.
kmMat4* kmMat4Assign(kmMat4* pOut, const kmMat4* pIn);
// pOut = pM1 x pM2; pOut may be pM1 or pM2.
kmMat4* kmMat4Multiply(kmMat4* pOut, const kmMat4* pM1, const kmMat4* pM2);
// Gauss-Jordan elimination with full pivoting; null for a singular matrix.
kmMat4* kmMat4Inverse(kmMat4* pOut, const kmMat4* pM);
kmMat4* kmMat4Translation(kmMat4* pOut, kmScalar x, kmScalar y, kmScalar z);
kmMat4* kmMat4OrthographicProjection(kmMat4* pOut, kmScalar left, kmScalar right, kmScalar bottom, kmScalar top,
                                     kmScalar nearVal, kmScalar farVal);
// Field of view in degrees; null when aspect = 0, far - near = 0 or sin(fov/2) = 0.
kmMat4* kmMat4PerspectiveProjection(kmMat4* pOut, kmScalar fovY, kmScalar aspect, kmScalar zNear, kmScalar zFar);
kmMat4* kmMat4LookAt(kmMat4* pOut, const kmVec3* pEye, const kmVec3* pCenter, const kmVec3* pUp);
