#include "engine/draw_nodes/CCDrawNode.h"

#include "tests/engine/draw/DrawTestFixture.h"
#include "tests/support/GLCallCounter.h"

using namespace engine;
using testsupport::GLCallCounter;
using testsupport::pixelNear;
using testsupport::readPixel;
using testsupport::RGBA;

namespace {

const RGBA kClear{0, 0, 0, 0};

class DrawNodeTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        m_node = new CCDrawNode();
        ASSERT_TRUE(m_node->init());
        GLCallCounter::reset();
    }
    void TearDown() override
    {
        CC_SAFE_RELEASE_NULL(m_node);
        DrawTest::TearDown();
    }
    CCDrawNode& node() { return *m_node; }

private:
    CCDrawNode* m_node = nullptr;
};

const ccColor4F kRed{1, 0, 0, 1};
const ccColor4F kGreen{0, 1, 0, 1};
const ccColor4F kBlue{0, 0, 1, 1};

} // namespace

TEST_F(DrawNodeTest, ShapesAddTheirTrianglesToTheBuffer)
{
    const CCPoint triangle[] = {{0, 0}, {10, 0}, {5, 10}};
    const CCPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(node().getBufferCapacity(), 512u);
    node().drawDot(CCPoint(5, 5), 2, kRed);
    EXPECT_EQ(node().getBufferCount(), 6u);
    node().drawSegment(CCPoint(0, 0), CCPoint(10, 0), 1, kRed);
    EXPECT_EQ(node().getBufferCount(), 24u);
    node().drawPolygon(triangle, 3, kRed, 1, kBlue);
    EXPECT_EQ(node().getBufferCount(), 45u);
    node().drawPolygon(square, 4, kRed, 0, kBlue);
    EXPECT_EQ(node().getBufferCount(), 75u);

    node().clear();
    EXPECT_EQ(node().getBufferCount(), 0u);
    EXPECT_EQ(node().getBufferCapacity(), 512u);
}

TEST_F(DrawNodeTest, TheFiveHundredThirteenthVertexDoublesTheBuffer)
{
    for (int i = 0; i < 85; ++i)
        node().drawDot(CCPoint(float(i % 60), 5), 1, kRed);
    node().drawSegment(CCPoint(0, 0), CCPoint(1, 0), 1, kRed); // 510 + 18 would not fit
    EXPECT_EQ(node().getBufferCount(), 528u);
    EXPECT_EQ(node().getBufferCapacity(), 1024u);
}

TEST_F(DrawNodeTest, PolygonsWithTooFewPointsAddNothing)
{
    const CCPoint two[] = {{0, 0}, {10, 10}};
    node().drawPolygon(two, 2, kRed, 1, kBlue);
    node().drawPolygon(two, 1, kRed, 1, kBlue);
    node().drawPolygon(two, 0, kRed, 1, kBlue);
    node().drawPolygon(nullptr, 3, kRed, 1, kBlue);
    EXPECT_EQ(node().getBufferCount(), 0u);
}

TEST_F(DrawNodeTest, ADotIsADisc)
{
    node().drawDot(CCPoint(32, 32), 10, kRed);
    node().draw();
    EXPECT_EQ(readPixel(32, 32), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(readPixel(32, 40), (RGBA{255, 0, 0, 255})) << "inside the radius";
    EXPECT_EQ(readPixel(23, 23), kClear) << "corner of the square, outside the disc";
    EXPECT_EQ(readPixel(40, 40), kClear);
}

TEST_F(DrawNodeTest, TranslucentColoursArePremultipliedForTheBlend)
{
    node().drawDot(CCPoint(32, 32), 8, ccColor4F{1, 0, 0, 0.5f});
    node().draw();
    EXPECT_TRUE(pixelNear(readPixel(32, 32), RGBA{127, 0, 0, 127}, 2));
}

TEST_F(DrawNodeTest, ASegmentHasAWidthOfTwoRadiiAndRoundEnds)
{
    node().drawSegment(CCPoint(10, 32), CCPoint(54, 32), 4, kBlue);
    node().draw();
    EXPECT_EQ(readPixel(32, 32), (RGBA{0, 0, 255, 255}));
    EXPECT_EQ(readPixel(32, 34), (RGBA{0, 0, 255, 255}));
    EXPECT_EQ(readPixel(32, 37), kClear);
    EXPECT_EQ(readPixel(7, 32), (RGBA{0, 0, 255, 255})) << "the cap reaches past the end point";
    EXPECT_EQ(readPixel(6, 35), kClear) << "the cap's square corner is cut round";
    EXPECT_EQ(readPixel(57, 28), kClear);
}

TEST_F(DrawNodeTest, APolygonFillsAndOutlinesItsEdges)
{
    const CCPoint square[] = {{16, 16}, {16, 48}, {48, 48}, {48, 16}};
    node().drawPolygon(square, 4, kGreen, 2, kRed);
    node().draw();
    EXPECT_EQ(readPixel(32, 32), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(readPixel(32, 44), (RGBA{0, 255, 0, 255}));
    // The border straddles each edge, border width to each side.
    EXPECT_EQ(readPixel(32, 47), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(readPixel(32, 49), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(readPixel(15, 32), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(readPixel(32, 52), kClear);
    EXPECT_EQ(readPixel(8, 8), kClear);
}

TEST_F(DrawNodeTest, APolygonWithoutOutlineIsFilledToItsEdges)
{
    const CCPoint square[] = {{16, 16}, {16, 48}, {48, 48}, {48, 16}};
    node().drawPolygon(square, 4, kGreen, 0, kRed);
    node().draw();
    EXPECT_EQ(readPixel(32, 32), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(readPixel(16, 32), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(readPixel(47, 47), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(readPixel(32, 52), kClear);
}

TEST_F(DrawNodeTest, OneDrawCallAndAnUploadOnlyAfterAChange)
{
    node().drawDot(CCPoint(20, 20), 4, kRed);
    node().drawDot(CCPoint(40, 40), 4, kBlue);
    node().draw();
    node().draw();
    EXPECT_EQ(GLCallCounter::count("glDrawArrays"), 2);
    EXPECT_EQ(GLCallCounter::count("glBufferData"), 1);
    EXPECT_EQ(g_uNumberOfDraws, 2u);

    node().clear();
    glClear(GL_COLOR_BUFFER_BIT);
    node().draw();
    EXPECT_EQ(GLCallCounter::count("glDrawArrays"), 3) << "an empty node still issues its call";
    EXPECT_EQ(GLCallCounter::count("glBufferData"), 2);
    EXPECT_EQ(readPixel(20, 20), kClear);
}
