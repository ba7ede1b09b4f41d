#include "tests/support/GLTestSupport.h"

using testsupport::GLTest;
using testsupport::RGBA;
using testsupport::pixelNear;
using testsupport::readPixel;

TEST_F(GLTest, ClearsToAColourAndReadsItBack)
{
    glClearColor(1.0f, 0.5f, 0.25f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_TRUE(pixelNear(readPixel(0, 0), RGBA{255, 128, 64, 255}, 1));
    EXPECT_TRUE(pixelNear(readPixel(kWidth - 1, kHeight - 1), RGBA{255, 128, 64, 255}, 1));
}

TEST_F(GLTest, ScissoredClearTouchesOnlyItsRectangle)
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 8, 8);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    EXPECT_EQ(readPixel(4, 4), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(readPixel(20, 20), (RGBA{0, 0, 0, 255}));
}

TEST(HeadlessGLContext, RefusesAnEmptySize)
{
    EXPECT_EQ(engine::HeadlessGLContext::create(0, 10), nullptr);
    EXPECT_FALSE(engine::HeadlessGLContext::lastError().empty());
}
