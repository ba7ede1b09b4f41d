#include "engine/math/vec3.h"

#include <cmath>

#include "engine/math/mat4.h"
#include "engine/math/vec4.h"

kmVec3* kmVec3Fill(kmVec3* pOut, kmScalar x, kmScalar y, kmScalar z)
{
    pOut->x = x;
    pOut->y = y;
    pOut->z = z;
    return pOut;
}

kmVec3* kmVec3Assign(kmVec3* pOut, const kmVec3* pIn)
{
    if (pOut == pIn) {
        return pOut;
    }
    pOut->x = pIn->x;
    pOut->y = pIn->y;
    pOut->z = pIn->z;
    return pOut;
}

kmVec3* kmVec3Subtract(kmVec3* pOut, const kmVec3* pV1, const kmVec3* pV2)
{
    const kmVec3 v = {pV1->x - pV2->x, pV1->y - pV2->y, pV1->z - pV2->z};
    *pOut = v;
    return pOut;
}

kmVec3* kmVec3Cross(kmVec3* pOut, const kmVec3* pV1, const kmVec3* pV2)
{
    const kmVec3 v = {
        (pV1->y * pV2->z) - (pV1->z * pV2->y),
        (pV1->z * pV2->x) - (pV1->x * pV2->z),
        (pV1->x * pV2->y) - (pV1->y * pV2->x),
    };
    *pOut = v;
    return pOut;
}

kmScalar kmVec3Length(const kmVec3* pIn)
{
    return sqrtf(pIn->x * pIn->x + pIn->y * pIn->y + pIn->z * pIn->z);
}

kmVec3* kmVec3Normalize(kmVec3* pOut, const kmVec3* pIn)
{
    const kmScalar l = 1.0f / kmVec3Length(pIn);
    const kmVec3 v = {pIn->x * l, pIn->y * l, pIn->z * l};
    *pOut = v;
    return pOut;
}

kmVec3* kmVec3TransformCoord(kmVec3* pOut, const kmVec3* pV, const kmMat4* pM)
{
    kmVec4 in;
    kmVec4 out;
    kmVec4Fill(&in, pV->x, pV->y, pV->z, 1.0f);
    kmVec4Transform(&out, &in, pM);
    pOut->x = out.x / out.w;
    pOut->y = out.y / out.w;
    pOut->z = out.z / out.w;
    return pOut;
}
