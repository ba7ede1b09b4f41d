// Three-component vectors. Each operation writes its result into its first
// argument and returns it.
#pragma once

#include "engine/math/utility.h"

struct kmMat4;

struct kmVec3
{
    kmScalar x;
    kmScalar y;
    kmScalar z;
};

kmVec3* kmVec3Fill(kmVec3* pOut, kmScalar x, kmScalar y, kmScalar z);
// No copy when pOut and pIn are the same.
kmVec3* kmVec3Assign(kmVec3* pOut, const kmVec3* pIn);
kmVec3* kmVec3Subtract(kmVec3* pOut, const kmVec3* pV1, const kmVec3* pV2);
kmVec3* kmVec3Cross(kmVec3* pOut, const kmVec3* pV1, const kmVec3* pV2);
kmScalar kmVec3Length(const kmVec3* pIn);
// pIn * (1 / length); no guard for a zero length.
kmVec3* kmVec3Normalize(kmVec3* pOut, const kmVec3* pIn);
// Transforms (x, y, z, 1) by pM and divides x, y and z by the resulting w.
kmVec3* kmVec3TransformCoord(kmVec3* pOut, const kmVec3* pV, const kmMat4* pM);
