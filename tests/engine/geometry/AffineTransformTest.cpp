// affine transforms.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/CCAffineTransform.h"

using namespace engine;

namespace {

constexpr float kHalfTurn = 3.14159265358979323846f;

void expectTransformNear(const CCAffineTransform& t, float a, float b, float c, float d, float tx, float ty,
                         float tol = 1e-5f)
{
    EXPECT_NEAR(t.a, a, tol);
    EXPECT_NEAR(t.b, b, tol);
    EXPECT_NEAR(t.c, c, tol);
    EXPECT_NEAR(t.d, d, tol);
    EXPECT_NEAR(t.tx, tx, tol);
    EXPECT_NEAR(t.ty, ty, tol);
}

} // namespace

TEST(CCAffineTransform, MakeAndIdentity)
{
    const CCAffineTransform t = CCAffineTransformMake(1, 2, 3, 4, 5, 6);
    expectTransformNear(t, 1, 2, 3, 4, 5, 6, 0.0f);
    expectTransformNear(CCAffineTransformMakeIdentity(), 1, 0, 0, 1, 0, 0, 0.0f);
    expectTransformNear(CCAffineTransformIdentity, 1, 0, 0, 1, 0, 0, 0.0f);
}

TEST(CCAffineTransform, ApplyToAPoint)
{
    // (x, y) -> (a x + c y + tx, b x + d y + ty)
    const CCAffineTransform t = CCAffineTransformMake(1, 2, 3, 4, 5, 6);
    const CCPoint p = CCPointApplyAffineTransform(CCPoint(1, 1), t);
    EXPECT_EQ(p.x, 1 + 3 + 5);
    EXPECT_EQ(p.y, 2 + 4 + 6);
}

TEST(CCAffineTransform, ApplyComputesInDoublePrecision)
{
    // In float, 16777216 + 1 - 16777216 loses the 1; in double it survives.
    const CCAffineTransform t = CCAffineTransformMake(1, 0, 1, 1, -16777216.0f, 0);
    const CCPoint p = CCPointApplyAffineTransform(CCPoint(16777216.0f, 1.0f), t);
    EXPECT_EQ(p.x, 1.0f);
}

TEST(CCAffineTransform, RectUnderANinetyDegreeRotation)
{
    const CCAffineTransform rot = CCAffineTransformRotate(CCAffineTransformIdentity, kHalfTurn / 2.0f);
    const CCRect r = CCRectApplyAffineTransform(CCRect(0, 0, 2, 1), rot);
    EXPECT_NEAR(r.origin.x, -1.0f, 1e-6f);
    EXPECT_NEAR(r.origin.y, 0.0f, 1e-6f);
    EXPECT_NEAR(r.size.width, 1.0f, 1e-6f);
    EXPECT_NEAR(r.size.height, 2.0f, 1e-6f);
}

TEST(CCAffineTransform, RectUnderTranslateAndScale)
{
    const CCAffineTransform t = CCAffineTransformMake(2, 0, 0, -1, 10, 20);
    const CCRect r = CCRectApplyAffineTransform(CCRect(1, 1, 3, 4), t);
    EXPECT_TRUE(r.equals(CCRect(12, 15, 6, 4)));
}

TEST(CCAffineTransform, TranslateIsInTheTransformsOwnSpace)
{
    const CCAffineTransform t = CCAffineTransformMake(2, 0, 0, 3, 1, 1);
    expectTransformNear(CCAffineTransformTranslate(t, 5, 7), 2, 0, 0, 3, 1 + 2 * 5, 1 + 3 * 7, 0.0f);
    const CCAffineTransform r = CCAffineTransformMake(0, 1, -1, 0, 0, 0);  // 90 degrees
    expectTransformNear(CCAffineTransformTranslate(r, 1, 0), 0, 1, -1, 0, 0, 1, 0.0f);
}

TEST(CCAffineTransform, ScaleKeepsTheTranslation)
{
    const CCAffineTransform t = CCAffineTransformMake(1, 2, 3, 4, 5, 6);
    expectTransformNear(CCAffineTransformScale(t, 2, 10), 2, 4, 30, 40, 5, 6, 0.0f);
}

TEST(CCAffineTransform, RotateTurnsTheLinearPartAndKeepsTheTranslation)
{
    const CCAffineTransform t = CCAffineTransformMake(1, 2, 3, 4, 5, 6);
    const float angle = 0.3f;
    const float sn = static_cast<float>(std::sin(static_cast<double>(angle)));
    const float cs = static_cast<float>(std::cos(static_cast<double>(angle)));
    const CCAffineTransform r = CCAffineTransformRotate(t, angle);
    expectTransformNear(r, 1 * cs + 3 * sn, 2 * cs + 4 * sn, 3 * cs - 1 * sn, 4 * cs - 2 * sn, 5, 6, 0.0f);
}

TEST(CCAffineTransform, ConcatAppliesTheFirstThenTheSecond)
{
    const CCAffineTransform scale = CCAffineTransformMake(2, 0, 0, 2, 0, 0);
    const CCAffineTransform move = CCAffineTransformMake(1, 0, 0, 1, 10, 0);
    // Scale then move: (1, 1) -> (2, 2) -> (12, 2).
    const CCPoint p = CCPointApplyAffineTransform(CCPoint(1, 1), CCAffineTransformConcat(scale, move));
    EXPECT_TRUE(p.equals(CCPoint(12, 2)));
    // Move then scale: (1, 1) -> (11, 1) -> (22, 2).
    const CCPoint q = CCPointApplyAffineTransform(CCPoint(1, 1), CCAffineTransformConcat(move, scale));
    EXPECT_TRUE(q.equals(CCPoint(22, 2)));

    const CCAffineTransform t1 = CCAffineTransformMake(1, 2, 3, 4, 5, 6);
    const CCAffineTransform t2 = CCAffineTransformMake(7, 8, 9, 10, 11, 12);
    expectTransformNear(CCAffineTransformConcat(t1, t2), 1 * 7 + 2 * 9, 1 * 8 + 2 * 10, 3 * 7 + 4 * 9,
                        3 * 8 + 4 * 10, 5 * 7 + 6 * 9 + 11, 5 * 8 + 6 * 10 + 12, 0.0f);
}

TEST(CCAffineTransform, ConcatWithTheInverseIsTheIdentity)
{
    CCAffineTransform t = CCAffineTransformMake(1, 0, 0, 1, 0, 0);
    t = CCAffineTransformTranslate(t, 37.5f, -12.25f);
    t = CCAffineTransformRotate(t, 0.7f);
    t = CCAffineTransformScale(t, 1.5f, 0.75f);
    const CCAffineTransform inv = CCAffineTransformInvert(t);
    expectTransformNear(CCAffineTransformConcat(t, inv), 1, 0, 0, 1, 0, 0, 1e-5f);
    expectTransformNear(CCAffineTransformConcat(inv, t), 1, 0, 0, 1, 0, 0, 1e-5f);

    const CCAffineTransform u = CCAffineTransformMake(2, 1, 1, 3, 4, -5);
    expectTransformNear(CCAffineTransformConcat(u, CCAffineTransformInvert(u)), 1, 0, 0, 1, 0, 0, 1e-5f);
    // A point round-trips.
    const CCPoint p = CCPointApplyAffineTransform(CCPointApplyAffineTransform(CCPoint(3, 7), u),
                                                  CCAffineTransformInvert(u));
    EXPECT_NEAR(p.x, 3.0f, 1e-5f);
    EXPECT_NEAR(p.y, 7.0f, 1e-5f);
}

TEST(CCAffineTransform, InvertDividesByTheDeterminantAndMovesTheTranslation)
{
    // det = 2*3 - 1*1 = 5, k = 0.2
    const CCAffineTransform inv = CCAffineTransformInvert(CCAffineTransformMake(2, 1, 1, 3, 4, -5));
    expectTransformNear(inv, 0.6f, -0.2f, -0.2f, 0.4f, 0.2f * (1 * -5 - 3 * 4), 0.2f * (1 * 4 - 2 * -5), 1e-6f);
}

TEST(CCAffineTransform, InvertOfASingularTransformIsNotGuarded)
{
    const CCAffineTransform inv = CCAffineTransformInvert(CCAffineTransformMake(1, 2, 2, 4, 0, 0));
    EXPECT_FALSE(std::isfinite(inv.a));
    EXPECT_FALSE(std::isfinite(inv.d));
}

TEST(CCAffineTransform, ToGLMatrix)
{
    float m[16];
    for (float& v : m) {
        v = 99.0f;
    }
    CCAffineTransformToGLMatrix(CCAffineTransformMake(1, 2, 3, 4, 5, 6), m);
    const float expected[16] = {1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(m[i], expected[i]) << "element " << i;
    }
}
