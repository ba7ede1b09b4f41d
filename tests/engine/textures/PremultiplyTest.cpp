// The premultiplication rule shared by the decoders: round(c * a / 255), whatever the
// pixel count (the vector path and the tail must agree), with alpha untouched.

#include "engine/platform/ImageDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

TEST(ImagePremultiply, EveryColourAndAlphaRoundsToNearest)
{
    // 256 x 256 combinations, then 3 more pixels so the count is not a multiple of 4.
    std::vector<unsigned char> pixels;
    for (unsigned a = 0; a < 256; ++a)
        for (unsigned c = 0; c < 256; ++c) pixels.insert(pixels.end(), {uint8_t(c), uint8_t(255 - c), 7, uint8_t(a)});
    for (unsigned c : {200u, 13u, 255u}) pixels.insert(pixels.end(), {uint8_t(c), uint8_t(c), uint8_t(c), 100});
    const std::vector<unsigned char> source = pixels;
    engine::premultiplyRGBA(pixels.data(), pixels.size() / 4);

    // No ties exist: 2ca = 255(2k + 1) has no solution since 255 is odd.
    auto exact = [](unsigned c, unsigned a) { return (2 * c * a + 255) / 510; };
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = source[i + 3];
        ASSERT_EQ(pixels[i + 3], a) << i;
        for (int k = 0; k < 3; ++k) ASSERT_EQ(pixels[i + k], exact(source[i + k], a)) << "pixel " << i / 4 << " channel " << k;
    }
}

TEST(ImagePremultiply, UnpremultiplyInvertsWithinTheAlphaStep)
{
    for (unsigned a = 1; a < 256; ++a)
        for (unsigned c = 0; c < 256; ++c) {
            const unsigned back = engine::unpremultiplyChannel(engine::premultiplyChannel(c, a), a);
            // Premultiplied colour has only a + 1 levels: the round trip is within half a level.
            ASSERT_LE(std::abs(int(back) - int(c)), int(255 / a / 2 + 1)) << c << " " << a;
        }
    EXPECT_EQ(engine::unpremultiplyChannel(10, 0), 0);
    EXPECT_EQ(engine::unpremultiplyChannel(200, 100), 255); // impossible input is clamped
}
