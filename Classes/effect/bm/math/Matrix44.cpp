#include "Classes/effect/bm/math/Matrix44.h"

#include <cmath>
#include <cstring>

namespace ml {
namespace bm {

namespace {

void SinCos(float angle, float& s, float& c)
{
    const double a = static_cast<double>(angle);
    s = static_cast<float>(std::sin(a));
    c = static_cast<float>(std::cos(a));
}

// Rows 0-2 of A := (rows 0-2 of A) R for a 3x3 R.
void MultiplyRows3(Matrix44& a, const float (&r)[3][3])
{
    for (int row = 0; row < 3; ++row) {
        const float x = a.at(row, 0), y = a.at(row, 1), z = a.at(row, 2);
        for (int c = 0; c < 3; ++c) a.at(row, c) = x * r[0][c] + y * r[1][c] + z * r[2][c];
    }
}

void AxisRotation(const Vector3& u, float angle, float (&r)[3][3])
{
    float s, c;
    SinCos(angle, s, c);
    const float C = 1.0f - c;
    const float x = u.x, y = u.y, z = u.z;
    const float rows[3][3] = {{c + x * x * C, x * y * C + z * s, x * z * C - y * s},
                              {x * y * C - z * s, c + y * y * C, y * z * C + x * s},
                              {x * z * C + y * s, y * z * C - x * s, c + z * z * C}};
    std::memcpy(r, rows, sizeof rows);
}

void RotateX(Matrix44& a, float angle)
{
    float s, c;
    SinCos(angle, s, c);
    const float r[3][3] = {{1, 0, 0}, {0, c, s}, {0, -s, c}};
    MultiplyRows3(a, r);
}

void RotateY(Matrix44& a, float angle)
{
    float s, c;
    SinCos(angle, s, c);
    const float r[3][3] = {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
    MultiplyRows3(a, r);
}

} // namespace

void SetIdentity(Matrix44& a)
{
    static const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::memcpy(a.m, identity, sizeof identity);
}

void SetElements(Matrix44& a, const float (&elements)[16]) { std::memcpy(a.m, elements, sizeof a.m); }

void SetScale(Matrix44& a, const Vector3& scale)
{
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 4; ++c) a.at(row, c) = row == c ? s[row] : 0.0f;
}

void SetTranslation(Matrix44& a, const Vector3& t)
{
    a.m[12] = t.x;
    a.m[13] = t.y;
    a.m[14] = t.z;
    a.m[15] = 1.0f;
}

void AddTranslation(Matrix44& a, const Vector3& t)
{
    a.m[12] += t.x;
    a.m[13] += t.y;
    a.m[14] += t.z;
    a.m[15] = 1.0f;
}

void SetRotationAxis(Matrix44& a, const Vector3& axis, float angle)
{
    float r[3][3];
    AxisRotation(axis, angle, r);
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 3; ++c) a.at(row, c) = r[row][c];
        a.at(row, 3) = 0.0f;
    }
}

void Multiply(Matrix44& a, const Matrix44& b)
{
    const Matrix44 right = b;
    for (int row = 0; row < 4; ++row) {
        const float x = a.at(row, 0), y = a.at(row, 1), z = a.at(row, 2), w = a.at(row, 3);
        for (int c = 0; c < 4; ++c)
            a.at(row, c) = x * right.at(0, c) + y * right.at(1, c) + z * right.at(2, c) + w * right.at(3, c);
    }
}

void Multiply3x3(Matrix44& a, const Matrix44& b)
{
    float r[3][3];
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c) r[row][c] = b.at(row, c);
    MultiplyRows3(a, r);
}

void MultiplyScale(Matrix44& a, float sx, float sy, float sz)
{
    for (int row = 0; row < 4; ++row) {
        a.at(row, 0) *= sx;
        a.at(row, 1) *= sy;
        a.at(row, 2) *= sz;
    }
}

void RotateAxis(Matrix44& a, const Vector3& axis, float angle)
{
    float r[3][3];
    AxisRotation(axis, angle, r);
    for (int row = 0; row < 4; ++row) {
        const float x = a.at(row, 0), y = a.at(row, 1), z = a.at(row, 2);
        for (int c = 0; c < 3; ++c) a.at(row, c) = x * r[0][c] + y * r[1][c] + z * r[2][c];
    }
}

void RotateZ(Matrix44& a, float angle)
{
    float s, c;
    SinCos(angle, s, c);
    const float r[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    MultiplyRows3(a, r);
}

void RotateXYZ(Matrix44& a, float x, float y, float z)
{
    if (x != 0.0f) RotateX(a, x);
    if (y != 0.0f) RotateY(a, y);
    if (z != 0.0f) RotateZ(a, z);
}

void RotateXYZ(Matrix44& a, const Vector3& angles) { RotateXYZ(a, angles.x, angles.y, angles.z); }

void RotateZXY(Matrix44& a, float x, float y, float z)
{
    if (z != 0.0f) RotateZ(a, z);
    if (x != 0.0f) RotateX(a, x);
    if (y != 0.0f) RotateY(a, y);
}

void RotateZXY(Matrix44& a, const Vector3& angles) { RotateZXY(a, angles.x, angles.y, angles.z); }

Vector4 GetRowLengths(const Matrix44& a)
{
    float len[3];
    for (int row = 0; row < 3; ++row)
        len[row] = std::sqrt(a.at(row, 0) * a.at(row, 0) + a.at(row, 1) * a.at(row, 1) + a.at(row, 2) * a.at(row, 2));
    return {len[0], len[1], len[2], 1.0f};
}

void Transpose(Matrix44& a)
{
    for (int row = 0; row < 4; ++row)
        for (int c = row + 1; c < 4; ++c) {
            const float t = a.at(row, c);
            a.at(row, c) = a.at(c, row);
            a.at(c, row) = t;
        }
}

void Invert(Matrix44& a)
{
    const float* m = a.m;
    float inv[16];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    const float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    if (det == 0.0f) {
        SetIdentity(a);
        return;
    }
    const float scale = 1.0f / det;
    for (int i = 0; i < 16; ++i) a.m[i] = inv[i] * scale;
}

Vector4 Transform(const Vector4& p, const Matrix44& a)
{
    float out[4];
    for (int c = 0; c < 4; ++c) out[c] = p.x * a.at(0, c) + p.y * a.at(1, c) + p.z * a.at(2, c) + p.w * a.at(3, c);
    return {out[0], out[1], out[2], out[3]};
}

} // namespace bm
} // namespace ml
