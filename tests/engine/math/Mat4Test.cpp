// matrix and vector operations.
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/math/kmMath.h"

namespace {

kmMat4 makeMatrix(std::initializer_list<float> values)
{
    kmMat4 m;
    int i = 0;
    for (float v : values) {
        m.mat[i++] = v;
    }
    return m;
}

void expectMatrixNear(const kmMat4& m, const kmMat4& expected, float tol = 1e-5f)
{
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(m.mat[i], expected.mat[i], tol) << "element " << i;
    }
}

bool sameBits(const kmMat4& a, const kmMat4& b)
{
    return std::memcmp(a.mat, b.mat, sizeof(a.mat)) == 0;
}

kmMat4 identity()
{
    kmMat4 m;
    kmMat4Identity(&m);
    return m;
}

// A general non-singular matrix (column-major).
const kmMat4 kGeneral = makeMatrix({2, 0, 1, 0, 1, 3, 0, 0, 0, 1, 4, 0, 5, -2, 7, 1});

} // namespace

TEST(kmMat4, IdentityAndAssign)
{
    kmMat4 m = makeMatrix({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    EXPECT_EQ(kmMat4Identity(&m), &m);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(m.mat[i], (i % 5 == 0) ? 1.0f : 0.0f);
    }
    kmMat4 copy;
    EXPECT_EQ(kmMat4Assign(&copy, &kGeneral), &copy);
    EXPECT_TRUE(sameBits(copy, kGeneral));
}

TEST(kmMat4DeathTest, SelfAssignIsFatal)
{
    kmMat4 m = identity();
    EXPECT_DEATH(kmMat4Assign(&m, &m),
                 "Assertion failed: \\(pOut != pIn && \"You have tried to self-assign!!\"\\), function kmMat4Assign, "
                 "file engine/math/src/mat4, line 263\\.");
}

TEST(kmMat4, MultiplyIsColumnMajor)
{
    // A translation times a scale: scales first, then translates.
    kmMat4 t;
    kmMat4Translation(&t, 10, 20, 30);
    kmMat4 s = identity();
    s.mat[0] = 2;
    s.mat[5] = 3;
    s.mat[10] = 4;
    kmMat4 out;
    EXPECT_EQ(kmMat4Multiply(&out, &t, &s), &out);
    expectMatrixNear(out, makeMatrix({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 10, 20, 30, 1}), 0.0f);

    // The formula element by element against a general pair.
    kmMat4 a = kGeneral;
    kmMat4 b = makeMatrix({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    kmMat4Multiply(&out, &a, &b);
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += a.mat[k * 4 + r] * b.mat[c * 4 + k];
            }
            EXPECT_FLOAT_EQ(out.mat[c * 4 + r], sum);
        }
    }
}

TEST(kmMat4, MultiplyMayWriteIntoAnOperand)
{
    const kmMat4 b = makeMatrix({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    kmMat4 expected;
    kmMat4Multiply(&expected, &kGeneral, &b);

    kmMat4 a = kGeneral;
    kmMat4Multiply(&a, &a, &b);
    EXPECT_TRUE(sameBits(a, expected));

    kmMat4 b2 = b;
    kmMat4Multiply(&b2, &kGeneral, &b2);
    EXPECT_TRUE(sameBits(b2, expected));
}

TEST(kmMat4, InverseTimesTheMatrixIsTheIdentity)
{
    kmMat4 inv;
    ASSERT_EQ(kmMat4Inverse(&inv, &kGeneral), &inv);
    kmMat4 product;
    kmMat4Multiply(&product, &kGeneral, &inv);
    expectMatrixNear(product, identity(), 1e-5f);
    kmMat4Multiply(&product, &inv, &kGeneral);
    expectMatrixNear(product, identity(), 1e-5f);
}

TEST(kmMat4, InverseNeedsPivoting)
{
    // Zero on the diagonal: needs row/column interchanges.
    const kmMat4 perm = makeMatrix({0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1});
    kmMat4 inv;
    ASSERT_NE(kmMat4Inverse(&inv, &perm), nullptr);
    kmMat4 product;
    kmMat4Multiply(&product, &perm, &inv);
    expectMatrixNear(product, identity(), 0.0f);

    const kmMat4 small = makeMatrix({0.001f, 0.5f, 0, 0, 0.5f, 0.25f, 0, 0, 0, 0, 0.1f, 0, 0, 0, 0, 1});
    ASSERT_NE(kmMat4Inverse(&inv, &small), nullptr);
    kmMat4Multiply(&product, &small, &inv);
    expectMatrixNear(product, identity(), 1e-5f);
}

TEST(kmMat4, InverseMayWriteIntoItsInput)
{
    kmMat4 m = kGeneral;
    kmMat4 expected;
    kmMat4Inverse(&expected, &kGeneral);
    ASSERT_EQ(kmMat4Inverse(&m, &m), &m);
    EXPECT_TRUE(sameBits(m, expected));
}

TEST(kmMat4, InverseOfASingularMatrixReturnsNullAndLeavesOut)
{
    // Row 1 all zero.
    const kmMat4 zeroRow = makeMatrix({1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 1});
    kmMat4 out = makeMatrix({42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42});
    const kmMat4 before = out;
    EXPECT_EQ(kmMat4Inverse(&out, &zeroRow), nullptr);
    EXPECT_TRUE(sameBits(out, before));

    // Two equal columns.
    const kmMat4 equalColumns = makeMatrix({1, 2, 3, 4, 1, 2, 3, 4, 0, 1, 0, 0, 0, 0, 1, 1});
    EXPECT_EQ(kmMat4Inverse(&out, &equalColumns), nullptr);
    EXPECT_TRUE(sameBits(out, before));
}

TEST(kmMat4, Translation)
{
    kmMat4 m;
    EXPECT_EQ(kmMat4Translation(&m, 1, 2, 3), &m);
    expectMatrixNear(m, makeMatrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}), 0.0f);
}

TEST(kmMat4, OrthographicProjectionMapsTheDesignArea)
{
    kmMat4 m;
    EXPECT_EQ(kmMat4OrthographicProjection(&m, 0, 960, 0, 640, -1, 1), &m);
    EXPECT_FLOAT_EQ(m.mat[0], 2.0f / 960);
    EXPECT_FLOAT_EQ(m.mat[5], 2.0f / 640);
    EXPECT_FLOAT_EQ(m.mat[10], -1.0f);
    EXPECT_FLOAT_EQ(m.mat[12], -1.0f);
    EXPECT_FLOAT_EQ(m.mat[13], -1.0f);
    EXPECT_FLOAT_EQ(m.mat[14], 0.0f);
    EXPECT_EQ(m.mat[15], 1.0f);
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 11}) {
        EXPECT_EQ(m.mat[i], 0.0f) << i;
    }

    kmVec3 in;
    kmVec3 out;
    kmVec3TransformCoord(&out, kmVec3Fill(&in, 480, 320, 0), &m);
    EXPECT_NEAR(out.x, 0.0f, 1e-6f);
    EXPECT_NEAR(out.y, 0.0f, 1e-6f);
    EXPECT_NEAR(out.z, 0.0f, 1e-6f);
    kmVec3TransformCoord(&out, kmVec3Fill(&in, 960, 640, 0), &m);
    EXPECT_NEAR(out.x, 1.0f, 1e-6f);
    EXPECT_NEAR(out.y, 1.0f, 1e-6f);
    EXPECT_NEAR(out.z, 0.0f, 1e-6f);
}

TEST(kmMat4, PerspectiveProjection)
{
    kmMat4 m;
    ASSERT_EQ(kmMat4PerspectiveProjection(&m, 60, 1.5f, 0.5f, 1500), &m);
    const float r = (60.0f / 2.0f) * 0.017453f;
    const float s = static_cast<float>(std::sin(static_cast<double>(r)));
    const float c = static_cast<float>(std::cos(static_cast<double>(r)) / s);
    EXPECT_FLOAT_EQ(m.mat[0], c / 1.5f);
    EXPECT_FLOAT_EQ(m.mat[5], c);
    EXPECT_FLOAT_EQ(m.mat[10], -(1500 + 0.5f) / (1500 - 0.5f));
    EXPECT_EQ(m.mat[11], -1.0f);
    EXPECT_FLOAT_EQ(m.mat[14], -2 * 0.5f * 1500 / (1500 - 0.5f));
    EXPECT_EQ(m.mat[15], 0.0f);
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 12, 13}) {
        EXPECT_EQ(m.mat[i], 0.0f) << i;
    }
}

TEST(kmMat4, PerspectiveProjectionRejectsDegenerateInput)
{
    kmMat4 out = kGeneral;
    EXPECT_EQ(kmMat4PerspectiveProjection(&out, 60, 1.5f, 10, 10), nullptr);  // near = far
    EXPECT_EQ(kmMat4PerspectiveProjection(&out, 60, 0, 0.5f, 1500), nullptr); // aspect = 0
    EXPECT_EQ(kmMat4PerspectiveProjection(&out, 0, 1.5f, 0.5f, 1500), nullptr); // sin 0 = 0
    EXPECT_TRUE(sameBits(out, kGeneral));
}

TEST(kmMat4, LookAt)
{
    // Eye on +z looking at the origin with y up: a pure translation by -eye.
    kmVec3 eye;
    kmVec3 centre;
    kmVec3 up;
    kmVec3Fill(&eye, 0, 0, 5);
    kmVec3Fill(&centre, 0, 0, 0);
    kmVec3Fill(&up, 0, 2, 0);  // up need not be unit length
    kmMat4 m;
    EXPECT_EQ(kmMat4LookAt(&m, &eye, &centre, &up), &m);
    expectMatrixNear(m, makeMatrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -5, 1}), 1e-6f);

    // The camera of the director: eye at (x, y, z) looking at (x, y, 0).
    kmVec3Fill(&eye, 480, 320, 554.256f);
    kmVec3Fill(&centre, 480, 320, 0);
    kmVec3Fill(&up, 0, 1, 0);
    kmMat4LookAt(&m, &eye, &centre, &up);
    kmVec3 p;
    kmVec3 out;
    kmVec3Fill(&p, 480, 320, 0);
    kmVec3TransformCoord(&out, &p, &m);
    EXPECT_NEAR(out.x, 0.0f, 1e-3f);
    EXPECT_NEAR(out.y, 0.0f, 1e-3f);
    EXPECT_NEAR(out.z, -554.256f, 1e-3f);

    // Looking along +x: the view's forward is -z, so +x in the world maps to -z.
    kmVec3Fill(&eye, 0, 0, 0);
    kmVec3Fill(&centre, 1, 0, 0);
    kmVec3Fill(&up, 0, 1, 0);
    kmMat4LookAt(&m, &eye, &centre, &up);
    kmVec3Fill(&p, 3, 0, 0);
    kmVec3TransformCoord(&out, &p, &m);
    EXPECT_NEAR(out.x, 0.0f, 1e-6f);
    EXPECT_NEAR(out.y, 0.0f, 1e-6f);
    EXPECT_NEAR(out.z, -3.0f, 1e-6f);
}

TEST(kmVec3, FillAssignSubtractCrossLengthNormalize)
{
    kmVec3 a;
    kmVec3 b;
    kmVec3 out;
    EXPECT_EQ(kmVec3Fill(&a, 1, 2, 3), &a);
    kmVec3Fill(&b, 4, 6, 8);
    EXPECT_EQ(kmVec3Assign(&out, &a), &out);
    EXPECT_EQ(out.z, 3.0f);
    EXPECT_EQ(kmVec3Assign(&out, &out), &out);
    EXPECT_EQ(out.x, 1.0f);
    kmVec3Subtract(&out, &b, &a);
    EXPECT_EQ(out.x, 3.0f);
    EXPECT_EQ(out.y, 4.0f);
    EXPECT_EQ(out.z, 5.0f);
    kmVec3 x;
    kmVec3 y;
    kmVec3Fill(&x, 1, 0, 0);
    kmVec3Fill(&y, 0, 1, 0);
    kmVec3Cross(&out, &x, &y);
    EXPECT_EQ(out.x, 0.0f);
    EXPECT_EQ(out.y, 0.0f);
    EXPECT_EQ(out.z, 1.0f);
    kmVec3Fill(&a, 3, 4, 12);
    EXPECT_FLOAT_EQ(kmVec3Length(&a), 13.0f);
    kmVec3Normalize(&a, &a);
    EXPECT_FLOAT_EQ(a.x, 3.0f / 13);
    EXPECT_FLOAT_EQ(kmVec3Length(&a), 1.0f);
    // No guard for the zero vector.
    kmVec3Fill(&a, 0, 0, 0);
    kmVec3Normalize(&out, &a);
    EXPECT_TRUE(std::isnan(out.x));
}

TEST(kmVec4, Transform)
{
    kmVec4 v;
    kmVec4 out;
    EXPECT_EQ(kmVec4Fill(&v, 1, 2, 3, 1), &v);
    kmMat4 t;
    kmMat4Translation(&t, 10, 20, 30);
    EXPECT_EQ(kmVec4Transform(&out, &v, &t), &out);
    EXPECT_EQ(out.x, 11.0f);
    EXPECT_EQ(out.y, 22.0f);
    EXPECT_EQ(out.z, 33.0f);
    EXPECT_EQ(out.w, 1.0f);
    kmVec4Fill(&v, 1, 2, 3, 0);  // a direction ignores the translation
    kmVec4Transform(&v, &v, &t);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.w, 0.0f);
}

TEST(kmVec3, TransformCoordDividesByW)
{
    kmMat4 m = identity();
    m.mat[15] = 2.0f;  // w = 2
    kmVec3 v;
    kmVec3 out;
    kmVec3Fill(&v, 4, 6, 8);
    kmVec3TransformCoord(&out, &v, &m);
    EXPECT_EQ(out.x, 2.0f);
    EXPECT_EQ(out.y, 3.0f);
    EXPECT_EQ(out.z, 4.0f);

    // Screen to GL and back with the inverse of projection x model-view, as the director does.
    kmMat4 proj;
    kmMat4PerspectiveProjection(&proj, 60, 960.0f / 640.0f, 0.5f, 1500);
    kmVec3 eye;
    kmVec3 centre;
    kmVec3 up;
    kmVec3Fill(&eye, 480, 320, 554.256f);
    kmVec3Fill(&centre, 480, 320, 0);
    kmVec3Fill(&up, 0, 1, 0);
    kmMat4 view;
    kmMat4LookAt(&view, &eye, &centre, &up);
    kmMat4 mvp;
    kmMat4Multiply(&mvp, &proj, &view);
    kmMat4 inv;
    ASSERT_NE(kmMat4Inverse(&inv, &mvp), nullptr);
    kmVec3 world;
    kmVec3 clip;
    kmVec3 back;
    kmVec3Fill(&world, 100, 200, 0);
    kmVec3TransformCoord(&clip, &world, &mvp);
    kmVec3TransformCoord(&back, &clip, &inv);
    EXPECT_NEAR(back.x, 100.0f, 0.05f);
    EXPECT_NEAR(back.y, 200.0f, 0.05f);
}
