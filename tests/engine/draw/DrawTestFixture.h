#pragma once
// A 64x64 headless context with a pixel-for-point projection (origin bottom-left), a
// transparent clear, and every process-wide drawing state reset around each test.
// The director exists throughout: drawing reads its content scale factor.

#include "engine/CCDirector.h"
#include "engine/draw_nodes/CCDrawingPrimitives.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"

#include "tests/support/GLTestSupport.h"
#include "tests/support/PixelProjection.h"

class DrawTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        engine::CCDirector::sharedDirector();
        engine::ccGLInvalidateStateCache();
        engine::g_uNumberOfDraws = 0;
        testsupport::loadPixelProjection(kWidth, kHeight);
        testsupport::clearTransparent();
    }
    void TearDown() override
    {
        engine::ccDrawColor4F(1, 1, 1, 1);
        // Ending the director frees the drawing state and the programs and resets the
        // GL state cache, ready for the next test's context.
        engine::CCDirector::sharedDirector()->purgeDirector();
        GLTest::TearDown();
    }

    // Pixels of row y whose alpha is not 0.
    static int coveredInRow(int y)
    {
        int n = 0;
        for (int x = 0; x < kWidth; ++x)
            n += testsupport::readPixel(x, y).a != 0;
        return n;
    }
};
