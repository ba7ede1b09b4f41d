#include "tests/engine/draw/DrawTestFixture.h"

using namespace engine;
using testsupport::pixelNear;
using testsupport::readPixel;
using testsupport::RGBA;

namespace {

const RGBA kClearPixel{0, 0, 0, 0};

class PrimitivesTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        // Replace instead of blend, so each pixel shows exactly the colour drawn.
        ccGLBlendFunc(GL_ONE, GL_ZERO);
    }
};

} // namespace

TEST_F(PrimitivesTest, ByteColourBecomesTheCurrentColourOverTwoFiftyFive)
{
    ccDrawColor4B(255, 0, 0, 128);
    ccDrawLine(CCPoint(10, 10.5f), CCPoint(30, 10.5f));
    EXPECT_EQ(readPixel(20, 10), (RGBA{255, 0, 0, 128}));
    EXPECT_EQ(readPixel(20, 12), kClearPixel);
    EXPECT_EQ(g_uNumberOfDraws, 1u);
}

TEST_F(PrimitivesTest, SolidRectFillsInItsOwnColourAndLeavesTheCurrentOne)
{
    ccDrawColor4F(0, 0, 1, 1);
    ccDrawSolidRect(CCPoint(10, 10), CCPoint(30, 20), ccColor4F{0, 1, 0, 1});
    EXPECT_EQ(readPixel(20, 15), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(readPixel(10, 10), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(readPixel(35, 15), kClearPixel);
    EXPECT_EQ(readPixel(20, 25), kClearPixel);

    ccDrawLine(CCPoint(0, 40.5f), CCPoint(64, 40.5f));
    EXPECT_EQ(readPixel(5, 40), (RGBA{0, 0, 255, 255}));
}

TEST_F(PrimitivesTest, RectOutlineDrawsFourEdgesAndNoFill)
{
    ccDrawColor4F(1, 1, 1, 1);
    ccDrawRect(CCPoint(10.5f, 10.5f), CCPoint(40.5f, 30.5f));
    EXPECT_EQ(g_uNumberOfDraws, 4u);
    for (auto p : {std::pair{25, 10}, {40, 20}, {25, 30}, {10, 20}})
        EXPECT_EQ(readPixel(p.first, p.second), (RGBA{255, 255, 255, 255})) << p.first << "," << p.second;
    EXPECT_EQ(readPixel(25, 20), kClearPixel);
}

TEST_F(PrimitivesTest, PolyOutlineIsClosedOnlyWhenAsked)
{
    const CCPoint square[] = {{10.5f, 10.5f}, {50.5f, 10.5f}, {50.5f, 50.5f}, {10.5f, 50.5f}};
    struct Case {
        bool close;
        RGBA leftEdge;
    } cases[] = {{false, kClearPixel}, {true, RGBA{255, 255, 255, 255}}};
    for (const Case& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        ccDrawPoly(square, 4, c.close);
        EXPECT_EQ(readPixel(30, 10), (RGBA{255, 255, 255, 255})) << "close " << c.close;
        EXPECT_EQ(readPixel(10, 30), c.leftEdge) << "close " << c.close;
        EXPECT_EQ(readPixel(30, 30), kClearPixel);
    }
}

TEST_F(PrimitivesTest, SolidPolyFillsAConvexPolygon)
{
    const CCPoint triangle[] = {{8, 8}, {56, 8}, {32, 56}};
    ccDrawSolidPoly(triangle, 3, ccColor4F{1, 0, 0, 1});
    EXPECT_EQ(readPixel(32, 20), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(readPixel(10, 50), kClearPixel);
}

TEST_F(PrimitivesTest, PointSizeIsScaledIntoPixels)
{
    CCDirector::sharedDirector()->setContentScaleFactor(2.0f);
    ccPointSize(3);
    ccDrawPoint(CCPoint(32, 32));
    EXPECT_EQ(coveredInRow(32), 6);
    EXPECT_EQ(coveredInRow(40), 0);
}

TEST_F(PrimitivesTest, TooFewPointsDrawNothing)
{
    const CCPoint points[] = {{10, 10}, {50, 50}};
    ccDrawSolidPoly(points, 2, ccColor4F{1, 1, 1, 1});
    ccDrawSolidPoly(nullptr, 3, ccColor4F{1, 1, 1, 1});
    ccDrawPoly(points, 1, true);
    ccDrawPoly(points, 0, false);
    EXPECT_EQ(g_uNumberOfDraws, 0u);
    EXPECT_EQ(coveredInRow(30), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(PrimitivesTest, FreeingTheStateLetsTheNextDrawBuildItAgain)
{
    ccDrawLine(CCPoint(0, 5.5f), CCPoint(64, 5.5f));
    ccDrawFree();
    CCShaderCache::purgeSharedShaderCache();
    ccGLInvalidateStateCache(); // also frees the matrix stacks
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmMat4 projection;
    kmMat4OrthographicProjection(&projection, 0, kWidth, 0, kHeight, -1, 1);
    kmGLLoadMatrix(&projection);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    ccGLBlendFunc(GL_ONE, GL_ZERO);

    ccDrawColor4F(0, 1, 0, 1);
    ccDrawLine(CCPoint(0, 20.5f), CCPoint(64, 20.5f));
    EXPECT_EQ(readPixel(30, 20), (RGBA{0, 255, 0, 255}));
}
