#include "engine/math/mat4.h"

#include <cmath>
#include <cstring>

#include "engine/math/vec3.h"

namespace {

// Element at (row, column) of a column-major matrix.
inline kmScalar& at(kmMat4* m, int row, int col) { return m->mat[col * 4 + row]; }

// In-place Gauss-Jordan inversion with full pivoting (the classic `gaussj`, with the
// identity as the single right-hand side). Answers false on a zero pivot; `a` is then
// partly reduced and must be thrown away.
bool gaussJordanInvert(kmMat4* a)
{
    const int n = 4;
    int indxc[4];
    int indxr[4];
    int ipiv[4] = {0, 0, 0, 0};

    for (int i = 0; i < n; ++i) {
        kmScalar big = 0.0f;
        int irow = 0;
        int icol = 0;
        for (int j = 0; j < n; ++j) {
            if (ipiv[j] != 1) {
                for (int k = 0; k < n; ++k) {
                    if (ipiv[k] == 0 && std::fabs(at(a, j, k)) >= big) {
                        big = std::fabs(at(a, j, k));
                        irow = j;
                        icol = k;
                    }
                }
            }
        }
        ++ipiv[icol];
        if (irow != icol) {
            for (int l = 0; l < n; ++l) {
                const kmScalar tmp = at(a, irow, l);
                at(a, irow, l) = at(a, icol, l);
                at(a, icol, l) = tmp;
            }
        }
        indxr[i] = irow;
        indxc[i] = icol;
        if (at(a, icol, icol) == 0.0f) {
            return false;
        }
        const kmScalar pivinv = 1.0f / at(a, icol, icol);
        at(a, icol, icol) = 1.0f;
        for (int l = 0; l < n; ++l) {
            at(a, icol, l) *= pivinv;
        }
        for (int ll = 0; ll < n; ++ll) {
            if (ll != icol) {
                const kmScalar dum = at(a, ll, icol);
                at(a, ll, icol) = 0.0f;
                for (int l = 0; l < n; ++l) {
                    at(a, ll, l) -= at(a, icol, l) * dum;
                }
            }
        }
    }
    // Undo the column interchanges in reverse order.
    for (int l = n - 1; l >= 0; --l) {
        if (indxr[l] != indxc[l]) {
            for (int k = 0; k < n; ++k) {
                const kmScalar tmp = at(a, k, indxr[l]);
                at(a, k, indxr[l]) = at(a, k, indxc[l]);
                at(a, k, indxc[l]) = tmp;
            }
        }
    }
    return true;
}

} // namespace

kmMat4* kmMat4Identity(kmMat4* pOut)
{
    std::memset(pOut->mat, 0, sizeof(pOut->mat));
    pOut->mat[0] = pOut->mat[5] = pOut->mat[10] = pOut->mat[15] = 1.0f;
    return pOut;
}

kmMat4* kmMat4Assign(kmMat4* pOut, const kmMat4* pIn)
{
    KM_ASSERT(pOut != pIn, "kmMat4Assign", "engine/math/src/mat4", 263,
              "pOut != pIn && \"You have tried to self-assign!!\"");
    std::memcpy(pOut->mat, pIn->mat, sizeof(pOut->mat));
    return pOut;
}

kmMat4* kmMat4Multiply(kmMat4* pOut, const kmMat4* pM1, const kmMat4* pM2)
{
    const kmScalar* a = pM1->mat;
    const kmScalar* b = pM2->mat;
    kmScalar m[16];
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            m[c * 4 + r] = a[r] * b[c * 4] + a[4 + r] * b[c * 4 + 1] + a[8 + r] * b[c * 4 + 2] + a[12 + r] * b[c * 4 + 3];
        }
    }
    std::memcpy(pOut->mat, m, sizeof(m));
    return pOut;
}

kmMat4* kmMat4Inverse(kmMat4* pOut, const kmMat4* pM)
{
    kmMat4 inv;
    std::memcpy(inv.mat, pM->mat, sizeof(inv.mat));
    if (!gaussJordanInvert(&inv)) {
        return nullptr;
    }
    std::memcpy(pOut->mat, inv.mat, sizeof(inv.mat));
    return pOut;
}

kmMat4* kmMat4Translation(kmMat4* pOut, kmScalar x, kmScalar y, kmScalar z)
{
    kmMat4Identity(pOut);
    pOut->mat[12] = x;
    pOut->mat[13] = y;
    pOut->mat[14] = z;
    return pOut;
}

kmMat4* kmMat4OrthographicProjection(kmMat4* pOut, kmScalar left, kmScalar right, kmScalar bottom, kmScalar top,
                                     kmScalar nearVal, kmScalar farVal)
{
    const kmScalar tx = -((right + left) / (right - left));
    const kmScalar ty = -((top + bottom) / (top - bottom));
    const kmScalar tz = -((farVal + nearVal) / (farVal - nearVal));

    kmMat4Identity(pOut);
    pOut->mat[0] = 2.0f / (right - left);
    pOut->mat[5] = 2.0f / (top - bottom);
    pOut->mat[10] = -2.0f / (farVal - nearVal);
    pOut->mat[12] = tx;
    pOut->mat[13] = ty;
    pOut->mat[14] = tz;
    return pOut;
}

kmMat4* kmMat4PerspectiveProjection(kmMat4* pOut, kmScalar fovY, kmScalar aspect, kmScalar zNear, kmScalar zFar)
{
    const kmScalar r = (fovY / 2.0f) * kmPIOver180;
    const kmScalar deltaZ = zFar - zNear;
    const kmScalar s = static_cast<kmScalar>(std::sin(static_cast<double>(r)));

    if (deltaZ == 0.0f || s == 0.0f || aspect == 0.0f) {
        return nullptr;
    }

    const kmScalar cotangent = static_cast<kmScalar>(std::cos(static_cast<double>(r)) / s);

    std::memset(pOut->mat, 0, sizeof(pOut->mat));
    pOut->mat[0] = cotangent / aspect;
    pOut->mat[5] = cotangent;
    pOut->mat[10] = -(zFar + zNear) / deltaZ;
    pOut->mat[11] = -1.0f;
    pOut->mat[14] = -2.0f * zNear * zFar / deltaZ;
    return pOut;
}

kmMat4* kmMat4LookAt(kmMat4* pOut, const kmVec3* pEye, const kmVec3* pCenter, const kmVec3* pUp)
{
    kmVec3 f;
    kmVec3 up;
    kmVec3 s;
    kmVec3 u;
    kmMat4 translate;

    kmVec3Subtract(&f, pCenter, pEye);
    kmVec3Normalize(&f, &f);

    kmVec3Assign(&up, pUp);
    kmVec3Normalize(&up, &up);

    kmVec3Cross(&s, &f, &up);
    kmVec3Normalize(&s, &s);

    kmVec3Cross(&u, &s, &f);
    kmVec3Normalize(&u, &u);

    kmMat4Identity(pOut);
    pOut->mat[0] = s.x;
    pOut->mat[4] = s.y;
    pOut->mat[8] = s.z;

    pOut->mat[1] = u.x;
    pOut->mat[5] = u.y;
    pOut->mat[9] = u.z;

    pOut->mat[2] = -f.x;
    pOut->mat[6] = -f.y;
    pOut->mat[10] = -f.z;

    kmMat4Translation(&translate, -pEye->x, -pEye->y, -pEye->z);
    kmMat4Multiply(pOut, pOut, &translate);
    return pOut;
}
