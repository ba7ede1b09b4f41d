#pragma once
// The runtime's one transform type: sixteen floats in row order, used with row vectors
// (p' = p M), translation in row 3. A := A B applies B after A. Angles are radians; sines and
// cosines are taken in double precision and rounded back to float.

namespace ml {
namespace bm {

struct Vector3 {
    float x, y, z;
};

struct Vector4 {
    float x, y, z, w;
};

struct Matrix44 {
    float m[16];

    float& at(int row, int column) { return m[4 * row + column]; }
    float at(int row, int column) const { return m[4 * row + column]; }
};

void SetIdentity(Matrix44& a);
void SetElements(Matrix44& a, const float (&elements)[16]);
// Rows 0-2 become diag(sx, sy, sz) with 0 in the fourth column; row 3 is kept.
void SetScale(Matrix44& a, const Vector3& scale);
// Row 3 becomes (x, y, z, 1).
void SetTranslation(Matrix44& a, const Vector3& t);
// Elements 12-14 grow by t, element 15 becomes 1.
void AddTranslation(Matrix44& a, const Vector3& t);
// Rows 0-2 become the rotation about the (unnormalised) axis; row 3 is kept.
void SetRotationAxis(Matrix44& a, const Vector3& axis, float angle);
// A := A B over all sixteen elements; A and B may be the same matrix.
void Multiply(Matrix44& a, const Matrix44& b);
// Upper 3x3 of A := (upper 3x3 of A)(upper 3x3 of B); the other seven elements stay.
void Multiply3x3(Matrix44& a, const Matrix44& b);
// A := A diag(sx, sy, sz, 1).
void MultiplyScale(Matrix44& a, float sx, float sy, float sz);
// A := A Raxis(u, angle) over all four rows (a translation turns too).
void RotateAxis(Matrix44& a, const Vector3& axis, float angle);
// Rows 0-2 := (rows 0-2) Rz(angle).
void RotateZ(Matrix44& a, float angle);
// Rows 0-2 := (rows 0-2) Rx Ry Rz, a factor left out when its angle is exactly 0.
void RotateXYZ(Matrix44& a, float x, float y, float z);
void RotateXYZ(Matrix44& a, const Vector3& angles);
// Rows 0-2 := (rows 0-2) Rz Rx Ry, a factor left out when its angle is exactly 0.
void RotateZXY(Matrix44& a, float x, float y, float z);
void RotateZXY(Matrix44& a, const Vector3& angles);
// Lengths of rows 0, 1, 2 over their first three elements, then 1.
Vector4 GetRowLengths(const Matrix44& a);
void Transpose(Matrix44& a);
// The inverse by cofactors; the identity when the determinant is exactly 0.
void Invert(Matrix44& a);

// p M for a row vector p.
Vector4 Transform(const Vector4& p, const Matrix44& a);

} // namespace bm
} // namespace ml
