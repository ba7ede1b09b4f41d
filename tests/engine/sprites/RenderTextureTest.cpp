// Render textures: drawing off screen, showing the result as a sprite, reading it back,
// and refusing targets GL cannot draw into.

#include "tests/engine/sprites/SpriteTestFixture.h"

#include "engine/CCConfiguration.h"
#include "engine/misc_nodes/CCRenderTexture.h"
#include "engine/sprite_nodes/CCSprite.h"

#include <GLES2/gl2ext.h>

using namespace engine;
using namespace spritetest;

namespace {

class RenderTextureTest : public SpriteTest {
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        CCDirector::sharedDirector()->setWinSizeInPoints(CCSize(kWidth, kHeight));
    }
    // The director has no view here to give the viewport back.
    static void restoreViewport() { glViewport(0, 0, kWidth, kHeight); }

    static RGBA imagePixel(CCImage* image, int x, int y)
    {
        const unsigned char* p = image->getData() + (size_t(y) * image->getWidth() + x) * 4;
        return RGBA{p[0], p[1], p[2], p[3]};
    }
};

} // namespace

TEST_F(RenderTextureTest, ClearedRedReadsBackRedAndLeavesTheClearColour)
{
    CCRenderTexture* target = CCRenderTexture::create(16, 8);
    ASSERT_NE(target, nullptr);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    target->beginWithClear(1, 0, 0, 1);
    target->end();
    restoreViewport();

    GLfloat clearColour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    EXPECT_FLOAT_EQ(clearColour[0], 0.25f);
    EXPECT_FLOAT_EQ(clearColour[2], 0.75f);

    CCImage* image = target->newCCImage(true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 16);
    EXPECT_EQ(image->getHeight(), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(imagePixel(image, x, y), kRed) << x << "," << y;

    // Saved and loaded again, still red.
    const std::string path = data.file("shot.png");
    ASSERT_TRUE(image->saveToFile(path.c_str(), false));
    image->release();
    auto* loaded = new CCImage();
    ASSERT_TRUE(loaded->initWithImageFile(path.c_str()));
    EXPECT_EQ(imagePixel(loaded, 3, 3), kRed);
    loaded->release();
}

TEST_F(RenderTextureTest, ImageRowsFollowTheFlipFlag)
{
    CCRenderTexture* target = CCRenderTexture::create(8, 8);
    ASSERT_NE(target, nullptr);
    // Red over the upper half of the texture (its largest GL y).
    CCSprite* band = CCSprite::createWithTexture(straightTexture(Pixels(8, 4, kRed)));
    band->setAnchorPoint(CCPoint(0, 0));
    band->setPosition(CCPoint(0, 4));
    target->beginWithClear(0, 0, 1, 1);
    band->visit();
    target->end();
    restoreViewport();

    CCImage* flipped = target->newCCImage(true);
    CCImage* raw = target->newCCImage(false);
    restoreViewport();
    EXPECT_EQ(imagePixel(flipped, 2, 0), kRed);
    EXPECT_EQ(imagePixel(flipped, 2, 7), kBlue);
    EXPECT_EQ(imagePixel(raw, 2, 7), kRed);
    EXPECT_EQ(imagePixel(raw, 2, 0), kBlue);
    flipped->release();
    raw->release();
}

TEST_F(RenderTextureTest, ShowsItsTextureAsASprite)
{
    CCRenderTexture* target = CCRenderTexture::create(16, 16);
    ASSERT_NE(target, nullptr);
    target->setPosition(CCPoint(32, 32));
    // A child that is not drawn while auto draw is off.
    CCSprite* child = CCSprite::createWithTexture(straightTexture(Pixels(4, 4, kGreen)));
    child->setPosition(CCPoint(-20, -20));
    target->addChild(child);

    target->beginWithClear(1, 0, 0, 1);
    target->end();
    restoreViewport();
    const auto pixels = render(target);
    EXPECT_EQ(at(pixels, 32, 32), kRed);
    EXPECT_EQ(at(pixels, 12, 12), kBlack) << "only the sprite is drawn";
    EXPECT_EQ(at(pixels, 45, 45), kBlack);
}

TEST_F(RenderTextureTest, AutoDrawRendersTheOtherChildrenIntoTheTexture)
{
    CCRenderTexture* target = CCRenderTexture::create(16, 16);
    ASSERT_NE(target, nullptr);
    target->setAutoDraw(true);
    target->setClearFlags(GL_COLOR_BUFFER_BIT);
    target->setClearColor(ccColor4F{0, 0, 1, 1});
    CCSprite* child = CCSprite::createWithTexture(straightTexture(Pixels(4, 4, kGreen)));
    child->setAnchorPoint(CCPoint(0, 0));
    target->addChild(child);
    target->visit();
    restoreViewport();

    CCImage* image = target->newCCImage(false);
    restoreViewport();
    EXPECT_EQ(imagePixel(image, 1, 1), kGreen);
    EXPECT_EQ(imagePixel(image, 10, 10), kBlue);
    image->release();
}

TEST_F(RenderTextureTest, TextureSizeFollowsNonPowerOfTwoSupport)
{
    CCDirector::sharedDirector()->setContentScaleFactor(2);
    // A configuration that has not asked the driver takes nothing as supported.
    CCConfiguration::purgeConfiguration();
    CCRenderTexture* pot = CCRenderTexture::create(100, 60);
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->getTexture()->getPixelsWide(), 256u);
    EXPECT_EQ(pot->getTexture()->getPixelsHigh(), 128u);
    EXPECT_TRUE(pot->getTexture()->getContentSizeInPixels().equals(CCSize(200, 120)));

    CCConfiguration::sharedConfiguration()->gatherGPUInfo();
    ASSERT_TRUE(CCConfiguration::sharedConfiguration()->supportsNPOT());
    CCRenderTexture* npot = CCRenderTexture::create(100, 60);
    ASSERT_NE(npot, nullptr);
    EXPECT_EQ(npot->getTexture()->getPixelsWide(), 200u);
    CCDirector::sharedDirector()->setContentScaleFactor(1);
}

TEST_F(RenderTextureTest, DepthAndStencilAttachments)
{
    struct Case {
        GLuint format;
        GLint stencilType;
    };
    for (const Case& c : {Case{GL_DEPTH24_STENCIL8_OES, GL_RENDERBUFFER}, Case{GL_DEPTH_COMPONENT16, GL_NONE}}) {
        CCRenderTexture* target = CCRenderTexture::create(8, 8, RGBA8888, c.format);
        ASSERT_NE(target, nullptr) << c.format;
        EXPECT_NE(target->getDepthRenderBuffer(), 0u);
        glBindFramebuffer(GL_FRAMEBUFFER, target->getFrameBuffer());
        GLint depthType = 0, stencilType = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depthType);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &stencilType);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        EXPECT_EQ(depthType, GL_RENDERBUFFER) << c.format;
        EXPECT_EQ(stencilType, c.stencilType) << c.format;
    }
}

TEST_F(RenderTextureTest, IncompleteFrameBuffersAreReported)
{
    struct Case {
        const char* what;
        CCTexture2DPixelFormat format;
        GLuint depth;
    };
    for (const Case& c : {Case{"colour format GL cannot render to", A8, 0},
                          Case{"colour buffer as depth", RGBA8888, GL_RGBA4}}) {
        EXPECT_EQ(CCRenderTexture::create(8, 8, c.format, c.depth), nullptr) << c.what;
        GLint bound = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(bound, 0) << "the previous frame buffer is bound again";
    }
    EXPECT_EQ(CCRenderTexture::create(0, 8), nullptr);
}
