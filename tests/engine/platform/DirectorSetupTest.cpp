#include "engine/CCAutoreleasePool.h"
#include "engine/CCConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/CCScene.h"
#include "engine/label_nodes/CCBMFontConfiguration.h"
#include "engine/math/GL/matrix.h"
#include "engine/platform/CCDirectorCaller.h"
#include "engine/platform/CCEGLView.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/textures/CCTextureCache.h"
#include "tests/support/TempDir.h"

#include <GLES2/gl2ext.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class DirectorSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformSettings::reset();
        CCPoolManager::sharedPoolManager()->push();
        view = EAGLView::viewWithFrame(CCRect(0, 0, 320, 480), kEAGLColorFormatRGBA8, GL_DEPTH24_STENCIL8_OES, false,
                                       false, 0);
        ASSERT_NE(view, nullptr);
        view->moveToWindow();
        director = CCDirector::sharedDirector();
    }
    void TearDown() override
    {
        if (EAGLView* surface = EAGLView::sharedEGLView())
            surface->removeFromSuperview();
        CCDirectorCaller::destroy();
        // Ending the director also drains the autorelease pools, which frees the view.
        CCDirector::sharedDirector()->purgeDirector();
        delete CCEGLView::sharedEGLView();
    }

    EAGLView* view = nullptr;
    CCDirector* director = nullptr;
};

} // namespace

TEST_F(DirectorSetupTest, AttachingTheGLViewSetsTheWindowAndTheGLDefaults)
{
    glEnable(GL_DEPTH_TEST);
    director->setOpenGLView(CCEGLView::sharedEGLView());
    EXPECT_TRUE(director->getWinSize().equals(CCSize(640, 960)));

    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    EXPECT_EQ(src, GL_ONE);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[3], 1.0f);
    EXPECT_FLOAT_EQ(clear[0], 0.0f);
}

TEST_F(DirectorSetupTest, ProjectionsMapTheWindowOntoTheViewport)
{
    director->setOpenGLView(CCEGLView::sharedEGLView());
    CCEGLView::sharedEGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);

    GLint vp[4] = {};
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], 640);
    EXPECT_EQ(vp[3], 960);

    kmMat4 projection, modelview;
    kmGLGetMatrix(KM_GL_PROJECTION, &projection);
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelview);
    EXPECT_FLOAT_EQ(projection.mat[0], 2.0f / 320);
    EXPECT_FLOAT_EQ(projection.mat[5], 2.0f / 480);
    EXPECT_FLOAT_EQ(projection.mat[12], -1.0f);
    EXPECT_FLOAT_EQ(projection.mat[13], -1.0f);
    EXPECT_FLOAT_EQ(modelview.mat[12], 0.0f);

    director->setProjection(kCCDirectorProjection3D);
    EXPECT_EQ(director->getProjection(), kCCDirectorProjection3D);
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelview);
    const float zeye = 480 / 1.1566f;
    // The eye looks down on the window's centre from zeye.
    EXPECT_NEAR(modelview.mat[12], -160.0f, 1e-3);
    EXPECT_NEAR(modelview.mat[13], -240.0f, 1e-3);
    EXPECT_NEAR(modelview.mat[14], -zeye, 1e-2);
}

TEST_F(DirectorSetupTest, EveryFramePresentsThroughTheView)
{
    director->setOpenGLView(CCEGLView::sharedEGLView());
    const unsigned before = view->renderer()->presentCount();
    director->drawScene();
    director->drawScene();
    EXPECT_EQ(view->renderer()->presentCount(), before + 2);
    EXPECT_GT(director->getAvailableMemory(), 0.0);
}

TEST_F(DirectorSetupTest, PoppingTheLastSceneEndsTheViewTheDisplayLinkAndTheCachesAtTheNextTurn)
{
    testsupport::TempDir dir;
    const std::string font = dir.write("font.fnt", "common lineHeight=9\n");
    CCBMFontConfiguration* cached = FNTConfigLoadFile(font.c_str());
    ASSERT_NE(cached, nullptr);
    cached->retain();  // as a label would

    director->setOpenGLView(CCEGLView::sharedEGLView());
    // Attaching the view asked the GPU what it offers.
    EXPECT_TRUE(CCConfiguration::sharedConfiguration()->getBool("gl.supports_NPOT", false));
    CCDirectorCaller::sharedDirectorCaller()->startMainLoop();
    director->runWithScene(CCScene::create());
    FramePacer::shared()->step(2);
    ASSERT_EQ(director->getRunningScene() != nullptr, true);
    const unsigned char pixel[4] = {255, 0, 0, 255};
    CCImage* image = new CCImage();
    ASSERT_TRUE(image->initWithImageData(pixel, 4, CCImage::kFormatRawData, 1, 1, 8));
    ASSERT_NE(CCTextureCache::sharedTextureCache()->addUIImage(image, "red"), nullptr);
    image->release();

    director->popScene();
    EXPECT_NE(EAGLView::sharedEGLView(), nullptr);  // not before the next turn
    FramePacer::shared()->step(1);

    // The surface view left the window and, with nothing else holding it, is gone.
    EXPECT_EQ(EAGLView::sharedEGLView(), nullptr);
    EXPECT_EQ(FramePacer::shared()->linkCount(), 0);
    // A new director starts without a view.
    EXPECT_EQ(CCDirector::sharedDirector()->getOpenGLView(), nullptr);
    // The configuration starts over, without the GPU's answers.
    EXPECT_FALSE(CCConfiguration::sharedConfiguration()->getBool("gl.supports_NPOT", false));
    // The font cache let go of its configuration: only the label's reference is left.
    EXPECT_EQ(cached->retainCount(), 1u);
    EXPECT_NE(FNTConfigLoadFile(font.c_str()), cached);
    cached->release();
    // The texture cache started over too.
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey("red"), nullptr);
}
