#include "Classes/effect/bm/math/Matrix44.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace ml::bm;

namespace {

constexpr float kHalfPi = 1.5707963f;

Matrix44 Identity()
{
    Matrix44 m;
    SetIdentity(m);
    return m;
}

void ExpectNear(const Vector4& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-6f);
    EXPECT_NEAR(v.y, y, 1e-6f);
    EXPECT_NEAR(v.z, z, 1e-6f);
}

} // namespace

TEST(Matrix44, RotationsTurnRowVectorsInTheirOrder)
{
    Matrix44 z = Identity();
    RotateZ(z, kHalfPi);
    ExpectNear(Transform({1, 0, 0, 0}, z), 0, 1, 0);

    // XYZ turns about x first: (0, 1, 0) -> (0, 0, 1), which the z turn leaves alone.
    Matrix44 xyz = Identity();
    RotateXYZ(xyz, kHalfPi, 0, kHalfPi);
    ExpectNear(Transform({0, 1, 0, 0}, xyz), 0, 0, 1);
    // ZXY turns about z first: (0, 1, 0) -> (-1, 0, 0), which the x turn leaves alone.
    Matrix44 zxy = Identity();
    RotateZXY(zxy, Vector3{kHalfPi, 0, kHalfPi});
    ExpectNear(Transform({0, 1, 0, 0}, zxy), -1, 0, 0);

    // Rows 0-2 only: a translation stays, unlike RotateAxis, which turns all four rows.
    Matrix44 moved = Identity();
    SetTranslation(moved, {1, 0, 0});
    Matrix44 axis = moved;
    RotateZ(moved, kHalfPi);
    ExpectNear(Transform({0, 0, 0, 1}, moved), 1, 0, 0);
    RotateAxis(axis, {0, 0, 1}, kHalfPi);
    ExpectNear(Transform({0, 0, 0, 1}, axis), 0, 1, 0);
    Matrix44 set = Identity();
    SetRotationAxis(set, {0, 0, 1}, kHalfPi);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(set.m[i], z.m[i], 1e-7f);
}

TEST(Matrix44, ZeroAnglesLeaveTheMatrixBitForBit)
{
    Matrix44 m;
    const float e[16] = {0.1f, 0.2f, 0.3f, 0, 0.4f, 0.5f, 0.6f, 0, 0.7f, 0.8f, 0.9f, 0, 1, 2, 3, 1};
    SetElements(m, e);
    RotateXYZ(m, 0, 0, 0);
    RotateZXY(m, 0, 0, 0);
    EXPECT_EQ(std::memcmp(m.m, e, sizeof e), 0);
}

TEST(Matrix44, ScaleRotateTranslateComposeAndRowLengthsGiveTheScale)
{
    Matrix44 m = Identity();
    SetScale(m, {2, 3, 4});
    Multiply3x3(m, Identity());
    SetTranslation(m, {1, 1, 1});
    ExpectNear(Transform({1, 1, 1, 1}, m), 3, 4, 5);
    const Vector4 lengths = GetRowLengths(m);
    EXPECT_FLOAT_EQ(lengths.x, 2);
    EXPECT_FLOAT_EQ(lengths.y, 3);
    EXPECT_FLOAT_EQ(lengths.z, 4);
    EXPECT_FLOAT_EQ(lengths.w, 1);

    AddTranslation(m, {1, 2, 3});
    ExpectNear(Transform({0, 0, 0, 1}, m), 2, 3, 4);
    MultiplyScale(m, 0.5f, 1, 1);
    ExpectNear(Transform({1, 0, 0, 1}, m), 2, 3, 4); // x: (2 + 2) x 0.5

    // Multiply may take the same matrix twice: (S T)(S T) applied to a point.
    Matrix44 a = Identity();
    SetScale(a, {2, 2, 2});
    SetTranslation(a, {1, 0, 0});
    Multiply(a, a);
    ExpectNear(Transform({1, 0, 0, 1}, a), 7, 0, 0);
}

TEST(Matrix44, InvertUndoesATransformAndASingularMatrixBecomesTheIdentity)
{
    Matrix44 m = Identity();
    SetScale(m, {2, 3, 4});
    RotateZXY(m, 0.3f, -0.2f, 0.7f);
    SetTranslation(m, {5, -6, 7});
    Matrix44 inverse = m;
    Invert(inverse);
    Multiply(m, inverse);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m.m[i], Identity().m[i], 1e-5f) << i;

    Matrix44 singular = Identity();
    singular.at(1, 0) = singular.at(1, 1) = singular.at(1, 2) = singular.at(1, 3) = 0;
    Invert(singular);
    EXPECT_EQ(std::memcmp(singular.m, Identity().m, sizeof singular.m), 0);

    Matrix44 t;
    const float e[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    SetElements(t, e);
    Transpose(t);
    EXPECT_EQ(t.at(0, 3), 12);
    EXPECT_EQ(t.at(3, 0), 3);
    EXPECT_EQ(t.at(2, 2), 10);
}
