// Textures made from text: the font definition's size, box, alignment and effects reach the
// rendering, and the texels come out premultiplied. Read back through a framebuffer.

#include "engine/textures/CCTexture2D.h"

#include "engine/CCDirector.h"
#include "engine/label_nodes/ccFontDefinition.h"
#include "engine/shaders/ccGLStateCache.h"
#include "tests/support/GLTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class TextureTextTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        ccGLInvalidateStateCache();
    }
    void TearDown() override
    {
        CCDirector::sharedDirector()->purgeDirector();
        GLTest::TearDown();
    }
};

// The texels of a texture, row 0 first, through a framebuffer it is attached to.
std::vector<unsigned char> texels(CCTexture2D& t)
{
    const int w = int(t.getPixelsWide()), h = int(t.getPixelsHigh());
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.getName(), 0);
    std::vector<unsigned char> out(size_t(w) * size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &fbo);
    return out;
}

// Columns (x) and rows (y) that hold any ink.
struct Ink {
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};
Ink inkOf(CCTexture2D& t)
{
    const std::vector<unsigned char> px = texels(t);
    Ink ink;
    const int w = int(t.getPixelsWide());
    for (size_t i = 0; i < px.size() / 4; ++i) {
        if (px[i * 4 + 3] == 0) continue;
        const int x = int(i % size_t(w)), y = int(i / size_t(w));
        ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
    }
    return ink;
}

ccFontDefinition dejaVu17()
{
    ccFontDefinition d;
    d.fontName = "DejaVu Sans";
    d.fontSize = 17;
    d.alignment = 0;
    return d;
}

TEST_F(TextureTextTest, TextGivesATextureOfItsMeasuredSizeInTheFillColour)
{
    CCTexture2D* t = new CCTexture2D;
    ccFontDefinition d = dejaVu17();
    d.fontFillColor = ccColor3B{255, 0, 0};
    ASSERT_TRUE(t->initWithString("ooooo", d));
    EXPECT_EQ(t->getPixelsWide(), 50u); // "o" advances 10 pixels, a line is 20 high
    EXPECT_EQ(t->getPixelsHigh(), 20u);
    EXPECT_TRUE(t->hasPremultipliedAlpha());
    const std::vector<unsigned char> px = texels(*t);
    bool sawSolid = false;
    for (size_t i = 0; i < px.size(); i += 4) {
        EXPECT_EQ(px[i + 1], 0);
        EXPECT_LE(px[i], px[i + 3]) << "premultiplied";
        sawSolid |= px[i + 3] == 255 && px[i] == 255;
    }
    EXPECT_TRUE(sawSolid);
    t->release();
}

TEST_F(TextureTextTest, AlignmentPlacesTheTextInTheBox)
{
    struct Case {
        int h, v;
        bool right, bottom;
    } cases[] = {{0, 0, false, false}, {2, 2, true, true}, {2, 0, true, false}, {0, 2, false, true}};
    for (const Case& c : cases) {
        CCTexture2D* t = new CCTexture2D;
        ccFontDefinition d = dejaVu17();
        d.dimensions = CCSize(100, 60);
        d.alignment = c.h;
        d.vertAlignment = c.v;
        ASSERT_TRUE(t->initWithString("ooooo", d));
        ASSERT_EQ(t->getPixelsWide(), 100u);
        ASSERT_EQ(t->getPixelsHigh(), 60u);
        const Ink ink = inkOf(*t);
        EXPECT_EQ(ink.minX >= 50, c.right) << c.h << "," << c.v;
        EXPECT_EQ(ink.minY >= 40, c.bottom) << c.h << "," << c.v << " (row 0 is the top)";
        t->release();
    }
    // Centre both ways: the ink straddles the middle.
    CCTexture2D* t = new CCTexture2D;
    ccFontDefinition d = dejaVu17();
    d.dimensions = CCSize(100, 60);
    d.alignment = 1;
    d.vertAlignment = 1;
    ASSERT_TRUE(t->initWithString("ooooo", d));
    const Ink ink = inkOf(*t);
    EXPECT_TRUE(ink.minX > 10 && ink.maxX < 90 && ink.minY > 15 && ink.maxY < 45);
    t->release();
}

TEST_F(TextureTextTest, EffectsWidenTheTextureAndBadRequestsFail)
{
    CCTexture2D* t = new CCTexture2D;
    ccFontDefinition d = dejaVu17();
    d.strokeEnabled = true;
    d.strokeColor = ccColor3B{0, 0, 255};
    d.strokeSize = 2;
    d.shadowEnabled = true;
    d.shadowOffset = CCSize(4, -4);
    ASSERT_TRUE(t->initWithString("ooooo", d));
    EXPECT_GT(t->getPixelsWide(), 50u);
    EXPECT_GT(t->getPixelsHigh(), 20u);
    t->release();

    d = dejaVu17();
    d.vertAlignment = 3;
    t = new CCTexture2D;
    EXPECT_FALSE(t->initWithString("ooooo", d));
    EXPECT_FALSE(t->initWithString(nullptr, dejaVu17()));
    EXPECT_EQ(t->getName(), 0u);
    t->release();
}

} // namespace
