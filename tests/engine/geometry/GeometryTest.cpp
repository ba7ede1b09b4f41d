// points, sizes, rectangles and the point operations.
#include <cfloat>
#include <cmath>
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/CCGeometry.h"

using namespace engine;

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

static_assert(std::is_trivially_copyable<CCPoint>::value, "points are plain values");
static_assert(std::is_trivially_copyable<CCSize>::value, "sizes are plain values");
static_assert(std::is_trivially_copyable<CCRect>::value, "rectangles are plain values");
static_assert(sizeof(CCPoint) == 8 && sizeof(CCSize) == 8 && sizeof(CCRect) == 16, "field layout");

TEST(CCPoint, DefaultsToZeroAndSets)
{
    CCPoint p;
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 0.0f);
    p.setPoint(3.0f, -4.0f);
    EXPECT_EQ(p.x, 3.0f);
    EXPECT_EQ(p.y, -4.0f);
    CCPoint q(p);
    EXPECT_EQ(q.x, 3.0f);
    CCPoint r;
    r = q;
    EXPECT_EQ(r.y, -4.0f);
}

TEST(CCPoint, ArithmeticIsComponentWise)
{
    const CCPoint a(1.0f, 2.0f);
    const CCPoint b(10.0f, 20.0f);
    EXPECT_TRUE((a + b).equals(CCPoint(11.0f, 22.0f)));
    EXPECT_TRUE((b - a).equals(CCPoint(9.0f, 18.0f)));
    EXPECT_TRUE((a * 3.0f).equals(CCPoint(3.0f, 6.0f)));
    EXPECT_TRUE((b / 4.0f).equals(CCPoint(2.5f, 5.0f)));
}

TEST(CCPoint, DivisionByZeroIsNotGuarded)
{
    const CCPoint p = CCPoint(1.0f, -1.0f) / 0.0f;
    EXPECT_TRUE(std::isinf(p.x) && p.x > 0);
    EXPECT_TRUE(std::isinf(p.y) && p.y < 0);
}

TEST(CCPoint, EqualsIsTheStrictFltEpsilonTest)
{
    EXPECT_TRUE(CCPoint(0.0f, 1e-8f).equals(CCPointZero));
    EXPECT_TRUE(CCPointZero.equals(CCPoint(0.0f, 1e-8f)));
    // A difference of exactly FLT_EPSILON is not equal.
    EXPECT_FALSE(CCPoint(FLT_EPSILON, 0.0f).equals(CCPointZero));
    EXPECT_FALSE(CCPoint(0.0f, FLT_EPSILON).equals(CCPointZero));
    EXPECT_FALSE(CCPoint(1.0f + FLT_EPSILON, 1.0f).equals(CCPoint(1.0f, 1.0f)));
    EXPECT_TRUE(CCPoint(FLT_EPSILON * 0.5f, 0.0f).equals(CCPointZero));
}

TEST(CCPoint, RotateByAngleAboutAPivot)
{
    const CCPoint r = CCPoint(2.0f, 1.0f).rotateByAngle(CCPoint(1.0f, 1.0f), kPi / 2.0f);
    EXPECT_NEAR(r.x, 1.0f, 1e-6f);
    EXPECT_NEAR(r.y, 2.0f, 1e-6f);
    const CCPoint r2 = CCPointRotateByAngle(CCPoint(2.0f, 1.0f), CCPoint(1.0f, 1.0f), kPi);
    EXPECT_NEAR(r2.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r2.y, 1.0f, 1e-6f);
}

TEST(CCSize, DefaultsSetsScalesAndCompares)
{
    CCSize s;
    EXPECT_TRUE(s.equals(CCSizeZero));
    s.setSize(4.0f, 6.0f);
    EXPECT_TRUE((s * 0.5f).equals(CCSize(2.0f, 3.0f)));
    EXPECT_TRUE(CCSize(1e-8f, 0.0f).equals(CCSizeZero));
    EXPECT_FALSE(CCSize(FLT_EPSILON, 0.0f).equals(CCSizeZero));
    EXPECT_FALSE(CCSize(0.0f, FLT_EPSILON).equals(CCSizeZero));
}

TEST(CCRect, EdgesAndSetRect)
{
    CCRect r;
    EXPECT_TRUE(r.equals(CCRectZero));
    r.setRect(1.0f, 2.0f, 10.0f, 20.0f);
    EXPECT_EQ(r.getMinX(), 1.0f);
    EXPECT_EQ(r.getMaxX(), 11.0f);
    EXPECT_EQ(r.getMinY(), 2.0f);
    EXPECT_EQ(r.getMaxY(), 22.0f);
}

TEST(CCRect, NegativeSizeIsNotNormalised)
{
    const CCRect r(5.0f, 5.0f, -2.0f, -3.0f);
    EXPECT_EQ(r.size.width, -2.0f);
    EXPECT_EQ(r.size.height, -3.0f);
    EXPECT_EQ(r.getMaxX(), 3.0f);
    EXPECT_EQ(r.getMaxY(), 2.0f);
    // With maxX < minX nothing is inside.
    EXPECT_FALSE(r.containsPoint(CCPoint(4.0f, 4.0f)));
}

TEST(CCRect, EqualsUsesFltEpsilonOnAllFour)
{
    const CCRect r(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_TRUE(r.equals(CCRect(1e-8f, -1e-8f, 10.0f, 10.0f)));
    EXPECT_FALSE(r.equals(CCRect(FLT_EPSILON, 0.0f, 10.0f, 10.0f)));
    EXPECT_FALSE(r.equals(CCRect(0.0f, 0.0f, 10.0f, 10.001f)));
}

TEST(CCRect, ContainsPointCountsEdgesAsInside)
{
    const CCRect r(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_TRUE(r.containsPoint(CCPoint(10.0f, 10.0f)));
    EXPECT_TRUE(r.containsPoint(CCPoint(0.0f, 0.0f)));
    EXPECT_TRUE(r.containsPoint(CCPoint(0.0f, 10.0f)));
    EXPECT_TRUE(r.containsPoint(CCPoint(5.0f, 5.0f)));
    EXPECT_FALSE(r.containsPoint(CCPoint(10.001f, 5.0f)));
    EXPECT_FALSE(r.containsPoint(CCPoint(5.0f, -0.001f)));
}

TEST(CCRect, TouchingRectanglesIntersect)
{
    const CCRect r(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_TRUE(r.intersectsRect(CCRect(10.0f, 0.0f, 5.0f, 5.0f)));   // along an edge
    EXPECT_TRUE(r.intersectsRect(CCRect(10.0f, 10.0f, 5.0f, 5.0f)));  // at a corner
    EXPECT_TRUE(r.intersectsRect(CCRect(-5.0f, -5.0f, 5.0f, 5.0f)));
    EXPECT_TRUE(r.intersectsRect(CCRect(2.0f, 2.0f, 1.0f, 1.0f)));    // inside
    EXPECT_FALSE(r.intersectsRect(CCRect(10.5f, 0.0f, 5.0f, 5.0f)));
    EXPECT_FALSE(r.intersectsRect(CCRect(0.0f, -6.0f, 5.0f, 5.0f)));
    EXPECT_FALSE(CCRect(10.5f, 0.0f, 5.0f, 5.0f).intersectsRect(r));
}

TEST(PointOperations, LengthDistanceAngle)
{
    EXPECT_FLOAT_EQ(CCPointLength(CCPoint(3.0f, 4.0f)), 5.0f);
    EXPECT_FLOAT_EQ(CCPointDistance(CCPoint(1.0f, 1.0f), CCPoint(4.0f, 5.0f)), 5.0f);
    EXPECT_FLOAT_EQ(CCPointToAngle(CCPoint(0.0f, 1.0f)), kPi / 2.0f);
    EXPECT_FLOAT_EQ(CCPointToAngle(CCPoint(-1.0f, 0.0f)), kPi);
}

TEST(PointOperations, NormalizeAndTheZeroVector)
{
    const CCPoint n = CCPointNormalize(CCPoint(3.0f, 4.0f));
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    const CCPoint z = CCPointNormalize(CCPoint(0.0f, 0.0f));
    EXPECT_EQ(z.x, 1.0f);
    EXPECT_EQ(z.y, 0.0f);
}

TEST(PointOperations, Lerp)
{
    EXPECT_TRUE(CCPointLerp(CCPoint(0.0f, 0.0f), CCPoint(10.0f, -10.0f), 0.25f).equals(CCPoint(2.5f, -2.5f)));
    EXPECT_TRUE(CCPointLerp(CCPoint(1.0f, 2.0f), CCPoint(3.0f, 4.0f), 0.0f).equals(CCPoint(1.0f, 2.0f)));
    EXPECT_TRUE(CCPointLerp(CCPoint(1.0f, 2.0f), CCPoint(3.0f, 4.0f), 1.0f).equals(CCPoint(3.0f, 4.0f)));
}

TEST(PointOperations, ClampAcceptsBoundsInEitherOrder)
{
    EXPECT_EQ(clampFloat(5.0f, 10.0f, 0.0f), 5.0f);
    EXPECT_EQ(clampFloat(-1.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(clampFloat(11.0f, 10.0f, 0.0f), 10.0f);
    EXPECT_EQ(clampFloat(11.0f, 0.0f, 10.0f), 10.0f);
    EXPECT_EQ(clampFloat(10.0f, 0.0f, 10.0f), 10.0f);
    EXPECT_EQ(clampFloat(0.0f, 0.0f, 10.0f), 0.0f);
    const CCPoint c = CCPointClamp(CCPoint(-5.0f, 50.0f), CCPoint(0.0f, 10.0f), CCPoint(10.0f, 0.0f));
    EXPECT_EQ(c.x, 0.0f);
    EXPECT_EQ(c.y, 10.0f);
}

TEST(PointOperations, LineIntersectOfCrossingSegments)
{
    float s = -1.0f;
    float t = -1.0f;
    EXPECT_TRUE(CCPointLineIntersect(CCPoint(0, 0), CCPoint(2, 2), CCPoint(0, 2), CCPoint(2, 0), &s, &t));
    EXPECT_FLOAT_EQ(s, 0.5f);
    EXPECT_FLOAT_EQ(t, 0.5f);
    // Crossing point is A + s * (B - A).
    const CCPoint hit = CCPoint(0, 0) + (CCPoint(2, 2) - CCPoint(0, 0)) * s;
    EXPECT_TRUE(hit.equals(CCPoint(1, 1)));
}

TEST(PointOperations, LineIntersectParallelCoincidentAndDegenerate)
{
    float s = 0.0f;
    float t = 0.0f;
    // Parallel distinct lines.
    EXPECT_FALSE(CCPointLineIntersect(CCPoint(0, 0), CCPoint(1, 0), CCPoint(0, 1), CCPoint(1, 1), &s, &t));
    // Coinciding lines: true, s and t undivided (both 0 here).
    EXPECT_TRUE(CCPointLineIntersect(CCPoint(0, 0), CCPoint(1, 0), CCPoint(2, 0), CCPoint(3, 0), &s, &t));
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(t, 0.0f);
    // Undefined lines (A equals B, or C equals D).
    EXPECT_FALSE(CCPointLineIntersect(CCPoint(1, 1), CCPoint(1, 1), CCPoint(0, 2), CCPoint(2, 0), &s, &t));
    EXPECT_FALSE(CCPointLineIntersect(CCPoint(0, 0), CCPoint(2, 2), CCPoint(3, 3), CCPoint(3, 3), &s, &t));
    // Null outputs are tolerated.
    EXPECT_TRUE(CCPointLineIntersect(CCPoint(0, 0), CCPoint(2, 2), CCPoint(0, 2), CCPoint(2, 0), nullptr, nullptr));
}

TEST(PointOperations, LineIntersectBeyondTheSegments)
{
    float s = 0.0f;
    float t = 0.0f;
    // Lines, not segments: x = 0 line meets y = 5 line at (0, 5), beyond A->B.
    EXPECT_TRUE(CCPointLineIntersect(CCPoint(0, 0), CCPoint(0, 1), CCPoint(-1, 5), CCPoint(1, 5), &s, &t));
    EXPECT_FLOAT_EQ(s, 5.0f);
    EXPECT_FLOAT_EQ(t, 0.5f);
}
