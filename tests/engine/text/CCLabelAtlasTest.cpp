// Character-map labels: the cells each byte picks, the quads and their texture corners,
// how the atlas grows and shrinks with the text, and maps too small for their cells.

#include "engine/label_nodes/CCLabelAtlas.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureAtlas.h"
#include "engine/textures/CCTextureCache.h"
#include "tests/engine/sprites/SpriteTestFixture.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/PixelProjection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace engine;
using testsupport::RGBA;
using spritetest::Pixels;

namespace {

constexpr RGBA kRed{255, 0, 0, 255};
constexpr RGBA kBlue{0, 0, 255, 255};
constexpr RGBA kBlack{0, 0, 0, 255};

// A 64 x 64 context with one point per pixel, origin bottom left, cleared to opaque black.
class LabelAtlasTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        CCDirector::sharedDirector();
        ccGLInvalidateStateCache();
        CCPoolManager::sharedPoolManager()->push();
        testsupport::loadPixelProjection(kWidth, kHeight);
    }
    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        CCTextureCache::purgeSharedTextureCache();
        CCDirector::sharedDirector()->purgeDirector();
        GLTest::TearDown();
    }

    std::vector<uint8_t> render(CCNode* node)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        node->visit();
        return gl().readPixels();
    }
    static RGBA at(const std::vector<uint8_t>& frame, int x, int y)
    {
        const uint8_t* p = &frame[(size_t(y) * kWidth + size_t(x)) * 4];
        return RGBA{p[0], p[1], p[2], p[3]};
    }
    // Straight from the pixels: not premultiplied.
    static CCTexture2D* straightTexture(const Pixels& p)
    {
        auto* texture = new CCTexture2D();
        texture->initWithData(p.bytes.data(), RGBA8888, unsigned(p.width), unsigned(p.height),
                              CCSize(float(p.width), float(p.height)));
        texture->autorelease();
        return texture;
    }

    // A 48 x 64 map of 12 x 32 cells, four to a row: cell 0 red, cell 2 blue, the rest clear.
    static CCTexture2D* digitsMap()
    {
        Pixels map(48, 64);
        map.fill(0, 0, 12, 32, kRed);
        map.fill(24, 0, 12, 32, kBlue);
        return straightTexture(map);
    }
};

TEST_F(LabelAtlasTest, ZeroPointZeroZeroZeroPicksCellsTwoZeroTwoTwoTwo)
{
    CCLabelAtlas* label = CCLabelAtlas::create("0.000", digitsMap(), 12, 32, '.');
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 60);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 32);
    EXPECT_EQ(label->getQuadsToDraw(), 5u);

    const unsigned cells[] = {2, 0, 2, 2, 2};
    const ccV3F_C4B_T2F_Quad* quads = label->getTextureAtlas()->getQuads();
    for (unsigned i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Half a texel in from each side of the cell.
        const float left = (2.f * cells[i] * 12 + 1) / 96.f;
        EXPECT_FLOAT_EQ(quads[i].tl.texCoords.u, left);
        EXPECT_FLOAT_EQ(quads[i].br.texCoords.u, left + 22.f / 96.f);
        EXPECT_FLOAT_EQ(quads[i].tl.texCoords.v, 1.f / 128.f);
        EXPECT_FLOAT_EQ(quads[i].bl.texCoords.v, 1.f / 128.f + 62.f / 128.f);
        EXPECT_FLOAT_EQ(quads[i].bl.vertices.x, 12.f * i);
        EXPECT_FLOAT_EQ(quads[i].tr.vertices.x, 12.f * (i + 1));
        EXPECT_FLOAT_EQ(quads[i].tr.vertices.y, 32.f);
    }

    const std::vector<uint8_t> frame = render(label);
    const RGBA expected[] = {kBlue, kRed, kBlue, kBlue, kBlue};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(testsupport::pixelNear(at(frame, 12 * i + 6, 16), expected[i], 2)) << i;
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 62, 16), kBlack, 0)) << "nothing past the text";
}

TEST_F(LabelAtlasTest, BytesOutsideTheMapDrawNothing)
{
    // "-" is 45, one below the start: cell 255 of a map of 8 cells.
    CCLabelAtlas* label = CCLabelAtlas::create("-0", digitsMap(), 12, 32, '.');
    ASSERT_NE(label, nullptr);
    const ccV3F_C4B_T2F_Quad* quads = label->getTextureAtlas()->getQuads();
    EXPECT_FLOAT_EQ(quads[0].tr.vertices.x, 0) << "an empty quad";
    const std::vector<uint8_t> frame = render(label);
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 6, 16), kBlack, 0));
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 18, 16), kBlue, 2)) << "0 is cell 2";

    // A map narrower and lower than one cell has no cells at all: no division by zero,
    // nothing read beyond the image.
    Pixels tiny(8, 8, kRed);
    CCLabelAtlas* small = CCLabelAtlas::create("0.0", straightTexture(tiny), 12, 32, '.');
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getItemsPerRow(), 0u);
    const std::vector<uint8_t> nothing = render(small);
    EXPECT_TRUE(testsupport::pixelNear(at(nothing, 6, 16), kBlack, 0));
}

TEST_F(LabelAtlasTest, TheAtlasGrowsToLongerTextsAndKeepsItsSizeForShorterOnes)
{
    CCLabelAtlas* label = CCLabelAtlas::create("00", digitsMap(), 12, 32, '.');
    ASSERT_NE(label, nullptr);
    CCTextureAtlas* atlas = label->getTextureAtlas();
    label->setString("00000");
    EXPECT_EQ(atlas->getCapacity(), 5u);
    EXPECT_EQ(atlas->getTotalQuads(), 5u);
    label->setString("0");
    EXPECT_EQ(atlas->getCapacity(), 5u);
    EXPECT_EQ(label->getQuadsToDraw(), 1u);
    EXPECT_STREQ(label->getString(), "0");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 12);
    const std::vector<uint8_t> frame = render(label);
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 18, 16), kBlack, 0)) << "only its own quad is drawn";
    label->setString(nullptr);
    EXPECT_STREQ(label->getString(), "");
}

} // namespace
