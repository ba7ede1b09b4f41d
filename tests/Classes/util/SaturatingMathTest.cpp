#include "Classes/util/SaturatingMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(SaturatingMathTest, InRangeResultsAreThePlainOnes)
{
    const std::int32_t values[] = {0, 1, -1, 999, -999, 123456, -654321, 46340, -46340};
    for (std::int32_t a : values) {
        for (std::int32_t b : values) {
            EXPECT_EQ(satAdd(a, b), a + b) << a << " + " << b;
            const std::int64_t product = static_cast<std::int64_t>(a) * b;
            if (product >= kMin && product <= kMax) EXPECT_EQ(satMul(a, b), product) << a << " * " << b;
        }
    }
    EXPECT_EQ(satAdd(kMax - 5, 5), kMax);
    EXPECT_EQ(satAdd(kMin + 5, -5), kMin);
    EXPECT_EQ(toInt32(kMax), kMax);
    EXPECT_EQ(toInt32(kMin), kMin);
}

TEST(SaturatingMathTest, OverflowsClampToTheNearestEnd)
{
    // HP plus a heal past the top, a loss past the bottom, a +300 % stat product.
    EXPECT_EQ(satAdd(kMax, 1), kMax);
    EXPECT_EQ(satAdd(2000000000, 2000000000), kMax);
    EXPECT_EQ(satAdd(kMin, -1), kMin);
    EXPECT_EQ(satAdd(kMax, kMin), -1);
    EXPECT_EQ(satMul(99999999, 400), kMax);
    EXPECT_EQ(satMul(-99999999, 400), kMin);
    EXPECT_EQ(satMul(kMin, -1), kMax);
    EXPECT_EQ(satMul(kMin, kMin), kMax);
    EXPECT_EQ(toInt32(std::int64_t{1} << 40), kMax);
    EXPECT_EQ(toInt32(-(std::int64_t{1} << 40)), kMin);
}

TEST(SaturatingMathTest, TruncationTowardZeroSaturatesAndMapsNaNToZero)
{
    struct Case {
        double value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0.0, 0},
        {0.999, 0},
        {-0.999, 0},
        {99.99, 99},
        {-99.99, -99},
        {2147483646.9, 2147483646},
        {2147483647.0, kMax},
        {3e9, kMax},
        {-2147483648.0, kMin},
        {-2147483647.5, -2147483647},
        {-3e9, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::nan(""), 0},
        {-std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(truncToInt32(c.value), c.expected) << c.value;
    // Float arguments go through the same function: a float just under 2^31 is 2^31 itself.
    EXPECT_EQ(truncToInt32(2147483520.0f), 2147483520);
    EXPECT_EQ(truncToInt32(2147483648.0f), kMax);
    EXPECT_EQ(truncToInt32(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
