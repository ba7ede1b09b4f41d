// colour and blend records.
#include <cstddef>
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/ccTypes.h"

using namespace engine;

static_assert(std::is_trivially_copyable<ccColor3B>::value, "plain value");
static_assert(std::is_trivially_copyable<ccColor4F>::value, "plain value");
static_assert(offsetof(ccColor4B, a) == 3, "r, g, b, a in order");
static_assert(offsetof(ccBlendFunc, dst) == 4, "src, dst in order");

TEST(ColourTypes, MakersAndComparison)
{
    const ccColor3B white = ccc3(255, 255, 255);
    EXPECT_EQ(white.r, 255);
    EXPECT_EQ(white, (ccColor3B{255, 255, 255}));
    EXPECT_NE(white, ccc3(255, 255, 254));
    const ccColor4B c = ccc4(1, 2, 3, 4);
    EXPECT_EQ(c.a, 4);
    EXPECT_EQ(c, (ccColor4B{1, 2, 3, 4}));
    const ccColor4F f = ccc4f(0.0f, 0.25f, 0.5f, 1.0f);
    EXPECT_EQ(f.g, 0.25f);
    EXPECT_EQ(f, (ccColor4F{0.0f, 0.25f, 0.5f, 1.0f}));
    const ccBlendFunc premultiplied = {1u, 0x0303u};  // GL_ONE, GL_ONE_MINUS_SRC_ALPHA
    EXPECT_EQ(premultiplied, (ccBlendFunc{1u, 0x0303u}));
    EXPECT_NE(premultiplied, (ccBlendFunc{0x0302u, 0x0303u}));
}
