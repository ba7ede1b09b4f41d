#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/layers_scenes/CCLayerGradient.h"

#include "engine/shaders/CCGLProgram.h"
#include "tests/engine/draw/DrawTestFixture.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

using namespace engine;
using testsupport::pixelNear;
using testsupport::readPixel;
using testsupport::RGBA;

namespace {

// Colour layers take their shader program when made, so every test has a GL context.
using LayerColorTest = DrawTest;
using LayerGradientTest = DrawTest;

constexpr float kTolerance = 1e-4f;

void expectCorner(const ccColor4F& actual, float r, float g, float b, float a, const char* what)
{
    EXPECT_NEAR(actual.r, r, kTolerance) << what;
    EXPECT_NEAR(actual.g, g, kTolerance) << what;
    EXPECT_NEAR(actual.b, b, kTolerance) << what;
    EXPECT_NEAR(actual.a, a, kTolerance) << what;
}

TEST_F(LayerColorTest, CreateGivesATransparentBlackLayerBlendingByAlpha)
{
    CCLayerColor* layer = CCLayerColor::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getBlendFunc(), (ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    for (int i = 0; i < 4; ++i)
        expectCorner(layer->getSquareColors()[i], 0, 0, 0, 0, "corner");
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    ASSERT_NE(layer->getShaderProgram(), nullptr);
    EXPECT_EQ(layer->getShaderProgram(), CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor));
}

TEST_F(LayerColorTest, SizeAndColourReachTheCorners)
{
    CCLayerColor* layer = CCLayerColor::create(ccc4(255, 0, 51, 128), 30.0f, 20.0f);
    const CCLayerColor::Vertex2F* v = layer->getSquareVertices();
    EXPECT_EQ(v[0].x, 0.0f);
    EXPECT_EQ(v[1].x, 30.0f);
    EXPECT_EQ(v[2].y, 20.0f);
    EXPECT_EQ(v[3].x, 30.0f);
    EXPECT_EQ(v[3].y, 20.0f);
    expectCorner(layer->getSquareColors()[3], 1.0f, 0.0f, 0.2f, 128 / 255.0f, "initial");

    layer->setColor(ccc3(0, 255, 0));
    layer->setOpacity(255);
    for (int i = 0; i < 4; ++i)
        expectCorner(layer->getSquareColors()[i], 0.0f, 1.0f, 0.0f, 1.0f, "after setColor and setOpacity");

    layer->setContentSize(CCSize(5.0f, 6.0f));
    EXPECT_EQ(layer->getSquareVertices()[3].x, 5.0f);
    EXPECT_EQ(layer->getSquareVertices()[3].y, 6.0f);
    EXPECT_TRUE(layer->getContentSize().equals(CCSize(5.0f, 6.0f)));
}

// Corners in the order (0, 0), (w, 0), (0, h), (w, h); start white, end black, both opaque,
// so each channel equals the start colour's weight at that corner.
TEST_F(LayerGradientTest, CornerWeightsFollowTheVectorAndTheInterpolationMode)
{
    const float top = (1.4142135f + 1.0f) / 2.828427f;  // ≈ 0.854
    struct Case {
        CCPoint vector;
        bool compressed;
        float weights[4];
    };
    const Case cases[] = {
        {CCPoint(0, -1), true, {0, 0, 1, 1}},
        {CCPoint(0, -1), false, {1 - top, 1 - top, top, top}},
        {CCPoint(1, 1), true, {1, 0.5f, 0.5f, 0}},
        {CCPoint(1, 1), false, {1, 0.5f, 0.5f, 0}},
        {CCPoint(0, 0), true, {1, 1, 1, 1}},  // no direction: the plain layer colour
    };
    for (const Case& c : cases) {
        CCLayerGradient* layer = CCLayerGradient::create(ccc4(255, 255, 255, 255), ccc4(0, 0, 0, 255), c.vector);
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->isCompressedInterpolation());
        layer->setCompressedInterpolation(c.compressed);
        for (int i = 0; i < 4; ++i) {
            const float w = c.weights[i];
            expectCorner(layer->getSquareColors()[i], w, w, w, 1.0f, "corner");
        }
    }
}

TEST_F(LayerGradientTest, OpacitiesAndEndColourBlendAcrossTheLayer)
{
    CCLayerGradient* layer = CCLayerGradient::create(ccc4(255, 0, 0, 255), ccc4(0, 0, 255, 0));
    // Default vector (0, -1): start at the top, end at the bottom.
    expectCorner(layer->getSquareColors()[2], 1, 0, 0, 1, "top");
    expectCorner(layer->getSquareColors()[0], 0, 0, 1, 0, "bottom");

    layer->setOpacity(128);  // scales both ends' opacity
    expectCorner(layer->getSquareColors()[2], 1, 0, 0, 128 / 255.0f, "top at half opacity");

    layer->setEndColor(ccc3(0, 255, 0));
    layer->setEndOpacity(255);
    expectCorner(layer->getSquareColors()[0], 0, 1, 0, 128 / 255.0f, "new end");
    layer->setStartColor(ccc3(0, 0, 255));
    EXPECT_EQ(layer->getStartColor(), ccc3(0, 0, 255));
    expectCorner(layer->getSquareColors()[3], 0, 0, 1, 128 / 255.0f, "new start");
}

TEST_F(LayerGradientTest, InitIsOpaqueBlackToBlackDownwards)
{
    CCLayerGradient* layer = CCLayerGradient::create();
    EXPECT_TRUE(layer->getVector().equals(CCPoint(0.0f, -1.0f)));
    EXPECT_EQ(layer->getStartOpacity(), 255);
    EXPECT_EQ(layer->getEndOpacity(), 255);
    expectCorner(layer->getSquareColors()[0], 0, 0, 0, 1, "corner");
}

// Drawn into the 64 x 64 target with one point per pixel; pixel centres sit half a pixel in.
TEST_F(LayerColorTest, DrawsItsRectangleInItsColour)
{
    CCLayerColor* layer = CCLayerColor::create(ccc4(255, 0, 0, 255), 32.0f, 16.0f);
    layer->visit();
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_TRUE(pixelNear(readPixel(0, 0), RGBA{255, 0, 0, 255}, 1));
    EXPECT_TRUE(pixelNear(readPixel(31, 15), RGBA{255, 0, 0, 255}, 1));
    EXPECT_TRUE(pixelNear(readPixel(32, 0), RGBA{0, 0, 0, 0}, 0)) << "nothing right of the layer";
    EXPECT_TRUE(pixelNear(readPixel(0, 16), RGBA{0, 0, 0, 0}, 0)) << "nothing above it";
}

TEST_F(LayerColorTest, BlendsByItsOpacityOverWhatIsBelow)
{
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    CCLayerColor* layer = CCLayerColor::create(ccc4(255, 0, 0, 128), 64.0f, 64.0f);
    layer->visit();
    // (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA): half red over blue.
    EXPECT_TRUE(pixelNear(readPixel(10, 10), RGBA{128, 0, 127, 191}, 2));
}

TEST_F(LayerGradientTest, DrawsItsCornerColours)
{
    // White at the top, black at the bottom; then along (1, 1) from red at the bottom left
    // to blue at the top right.
    CCLayerGradient* vertical = CCLayerGradient::create(ccc4(255, 255, 255, 255), ccc4(0, 0, 0, 255));
    vertical->setContentSize(CCSize(64.0f, 64.0f));
    vertical->visit();
    EXPECT_TRUE(pixelNear(readPixel(0, 63), RGBA{253, 253, 253, 255}, 3));
    EXPECT_TRUE(pixelNear(readPixel(63, 63), RGBA{253, 253, 253, 255}, 3));
    EXPECT_TRUE(pixelNear(readPixel(0, 0), RGBA{2, 2, 2, 255}, 3));
    EXPECT_TRUE(pixelNear(readPixel(63, 0), RGBA{2, 2, 2, 255}, 3));
    EXPECT_TRUE(pixelNear(readPixel(32, 32), RGBA{129, 129, 129, 255}, 3));

    CCLayerGradient* diagonal =
        CCLayerGradient::create(ccc4(255, 0, 0, 255), ccc4(0, 0, 255, 255), CCPoint(1.0f, 1.0f));
    diagonal->setContentSize(CCSize(64.0f, 64.0f));
    diagonal->visit();
    EXPECT_TRUE(pixelNear(readPixel(0, 0), RGBA{253, 0, 2, 255}, 3));
    EXPECT_TRUE(pixelNear(readPixel(63, 63), RGBA{2, 0, 253, 255}, 3));
    EXPECT_TRUE(pixelNear(readPixel(63, 0), RGBA{128, 0, 128, 255}, 3));
    EXPECT_TRUE(pixelNear(readPixel(0, 63), RGBA{128, 0, 128, 255}, 3));
}

} // namespace
