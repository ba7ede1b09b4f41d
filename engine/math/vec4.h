// Four-component vectors.
#pragma once

#include "engine/math/utility.h"

struct kmMat4;

struct kmVec4
{
    kmScalar x;
    kmScalar y;
    kmScalar z;
    kmScalar w;
};

kmVec4* kmVec4Fill(kmVec4* pOut, kmScalar x, kmScalar y, kmScalar z, kmScalar w);
// pOut = pM applied to pV (column vector on the right).
kmVec4* kmVec4Transform(kmVec4* pOut, const kmVec4* pV, const kmMat4* pM);
