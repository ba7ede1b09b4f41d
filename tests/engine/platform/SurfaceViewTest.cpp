#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCSet.h"
#include "engine/layers_scenes/CCLayer.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/platform/CCGLExtensions.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/touch_dispatcher/EGLTouchDelegate.h"
#include "engine/platform/CCEGLView.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/PlatformSettings.h"

#include <GLES2/gl2ext.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class SurfaceTouchRecorder : public EGLTouchDelegate {
public:
    void touchesBegan(CCSet*, CCEvent*) override { calls.push_back("began"); }
    void touchesMoved(CCSet*, CCEvent*) override { calls.push_back("moved"); }
    void touchesEnded(CCSet*, CCEvent*) override { calls.push_back("ended"); }
    void touchesCancelled(CCSet*, CCEvent*) override { calls.push_back("cancelled"); }
    std::vector<std::string> calls;
};

class RecordingTextInput : public TextInputReceiver {
public:
    void dispatchInsertText(const char* text, int length) override { log.push_back("insert " + std::string(text, length)); }
    void dispatchDeleteBackward() override { log.push_back("delete"); }
    void dispatchKeyboardWillShow(const KeyboardNotificationInfo& i) override { record("willShow", i); }
    void dispatchKeyboardDidShow(const KeyboardNotificationInfo& i) override { record("didShow", i); }
    void dispatchKeyboardWillHide(const KeyboardNotificationInfo& i) override { record("willHide", i); }
    void dispatchKeyboardDidHide(const KeyboardNotificationInfo& i) override { record("didHide", i); }

    void record(const char* what, const KeyboardNotificationInfo& i)
    {
        log.push_back(what);
        last = i;
    }
    std::vector<std::string> log;
    KeyboardNotificationInfo last;
};

// A layer taking every touch at once, recording where they land in design points.
class TouchLayer : public CCLayer {
public:
    void touchesBegan(CCSet* touches, CCEvent*) override { record("began", touches); }
    void touchesMoved(CCSet* touches, CCEvent*) override { record("moved", touches); }
    void touchesEnded(CCSet* touches, CCEvent*) override { record("ended", touches); }
    void record(const char* what, CCSet* touches)
    {
        for (CCSetIterator it = touches->begin(); it != touches->end(); ++it) {
            CCTouch* t = static_cast<CCTouch*>(*it);
            log.push_back(what);
            points.push_back(t->getLocationInView());
            forces.push_back(t->getForce());
        }
    }
    std::vector<std::string> log;
    std::vector<CCPoint> points;
    std::vector<float> forces;
};

class FakeTextField : public UISubview {
public:
    const char* className() const override { return "CustomUITextField"; }
    bool isFirstResponder() const override { return responder; }
    void resignFirstResponder() override { responder = false; }
    bool responder = true;
};

void expectRect(const CCRect& actual, const CCRect& expected)
{
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

// A phone of 320 x 480 points at scale 2: a 640 x 960 pixel surface in the window, the
// GL view over it.
class SurfaceViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformSettings::reset();
        CCPoolManager::sharedPoolManager()->push();
    }

    void makeView(const char* pixelFormat = kEAGLColorFormatRGBA8, GLenum depth = GL_DEPTH24_STENCIL8_OES,
                  unsigned samples = 0)
    {
        view = EAGLView::viewWithFrame(CCRect(0, 0, 320, 480), pixelFormat, depth, false, samples > 0, samples);
        ASSERT_NE(view, nullptr);
        view->moveToWindow();
        view->setTextInputReceiver(&input);
        glView = CCEGLView::sharedEGLView();
    }

    void TearDown() override
    {
        CCEGLViewProtocol::resetTouches();
        if (EAGLView* surface = EAGLView::sharedEGLView())
            surface->removeFromSuperview();
        // Ending the director also drains the autorelease pools, which frees the view.
        CCDirector::sharedDirector()->purgeDirector();
        delete CCEGLView::sharedEGLView();
    }

    void post(const char* name, const CCRect& begin, const CCRect& end)
    {
        view->postNotification(UIKeyboardNotification{name, begin, end, 0.25f});
    }

    EAGLView* view = nullptr;
    CCEGLView* glView = nullptr;
    RecordingTextInput input;
};

} // namespace

TEST_F(SurfaceViewTest, FrameBuffersAreTheSurfaceSizeWithDepthAndStencil)
{
    makeView();
    EXPECT_EQ(EAGLView::sharedEGLView(), view);
    EXPECT_EQ(view->getWidth(), 640);
    EXPECT_EQ(view->getHeight(), 960);
    EXPECT_TRUE(view->surfaceSize().equals(CCSize(640, 960)));
    EXPECT_TRUE(glView->getFrameSize().equals(CCSize(640, 960)));

    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    GLint bits[6] = {};
    glGetIntegerv(GL_RED_BITS, &bits[0]);
    glGetIntegerv(GL_ALPHA_BITS, &bits[1]);
    glGetIntegerv(GL_DEPTH_BITS, &bits[2]);
    glGetIntegerv(GL_STENCIL_BITS, &bits[3]);
    EXPECT_EQ(bits[0], 8);
    EXPECT_EQ(bits[1], 8);
    EXPECT_EQ(bits[2], 24);
    EXPECT_EQ(bits[3], 8);
}

TEST_F(SurfaceViewTest, TheDefaultFormIsRGB565WithoutDepth)
{
    view = EAGLView::viewWithFrame(CCRect(0, 0, 32, 16));
    ASSERT_NE(view, nullptr);
    view->moveToWindow();
    EXPECT_EQ(view->renderer()->pixelFormat(), static_cast<GLenum>(GL_RGB565));
    EXPECT_EQ(view->renderer()->depthBuffer(), 0u);
    GLint red = 0, depth = 0;
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    EXPECT_EQ(red, 5);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(EAGLView::convertPixelFormat("anything else"), static_cast<GLenum>(GL_RGBA8_OES));
}

TEST_F(SurfaceViewTest, PresentedFramesReadBackTopRowFirst)
{
    makeView();
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(glView);
    glView->setDesignResolutionSize(640, 960, kResolutionExactFit);

    const unsigned presented = view->renderer()->presentCount();
    director->drawScene();
    EXPECT_EQ(view->renderer()->presentCount(), presented + 1);

    // Paint the top ten rows (GL counts rows from the bottom).
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 950, 640, 10);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    const std::vector<unsigned char> pixels = view->readFramePixels();
    ASSERT_EQ(pixels.size(), 640u * 960u * 4u);
    auto at = [&](int x, int y) { return std::vector<unsigned char>(&pixels[(y * 640 + x) * 4], &pixels[(y * 640 + x) * 4 + 4]); };
    EXPECT_EQ(at(5, 0), (std::vector<unsigned char>{255, 0, 0, 255}));
    EXPECT_EQ(at(639, 9), (std::vector<unsigned char>{255, 0, 0, 255}));
    EXPECT_EQ(at(5, 10), (std::vector<unsigned char>{0, 0, 0, 255}));
    EXPECT_EQ(at(5, 959), (std::vector<unsigned char>{0, 0, 0, 255}));
}

// Draws a white square turned by 30 degrees on black and answers how many pixels of the
// presented frame are neither black nor white: the edges' blended pixels.
static int blendedEdgePixels(EAGLView* view)
{
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(CCEGLView::sharedEGLView());
    CCEGLView::sharedEGLView()->setDesignResolutionSize(640, 960, kResolutionExactFit);
    CCLayerColor* square = CCLayerColor::create(ccc4(255, 255, 255, 255), 300, 300);
    square->setPosition(CCPoint(170, 330));
    square->setIgnoreAnchorPointForPosition(false);
    square->setAnchorPoint(CCPoint(0.5f, 0.5f));
    square->setRotation(30);
    CCScene* scene = CCScene::create();
    scene->addChild(square);
    director->runWithScene(scene);
    director->drawScene();
    const std::vector<unsigned char> pixels = view->readFramePixels();
    int blended = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (pixels[i] > 8 && pixels[i] < 247)
            ++blended;
    return blended;
}

TEST_F(SurfaceViewTest, MultisampledFramesResolveWithBlendedEdges)
{
    makeView(kEAGLColorFormatRGBA8, GL_DEPTH24_STENCIL8_OES, 4);
    ASSERT_NE(ccGLCurrentMultisamplePath(), kCCGLMultisampleNone) << "the driver offers no multisampling";
    EXPECT_TRUE(view->renderer()->multiSampling());
    EXPECT_EQ(view->renderer()->samplesToUse(), 4u);
    EXPECT_NE(view->renderer()->msaaColorBuffer(), 0u);
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    EXPECT_EQ(static_cast<GLuint>(drawing), view->renderer()->msaaFrameBuffer());
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    GLint samples = 0, depth = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    EXPECT_EQ(samples, 4);
    EXPECT_EQ(depth, 24);
    // A 300-point square's four edges: hundreds of blended pixels.
    EXPECT_GT(blendedEdgePixels(view), 400);
}

TEST_F(SurfaceViewTest, SingleSampledFramesHaveHardEdges)
{
    makeView();
    EXPECT_FALSE(view->renderer()->multiSampling());
    EXPECT_EQ(view->renderer()->msaaFrameBuffer(), 0u);
    EXPECT_EQ(blendedEdgePixels(view), 0);
}

TEST(GLMultisamplePath, TheFirstPathTheContextReportsIsUsed)
{
    struct Case {
        const char* version;
        const char* extensions;
        ccGLMultisamplePath path;
    } cases[] = {
        {"OpenGL ES 2.0 Mesa", "GL_OES_rgb8_rgba8 GL_APPLE_framebuffer_multisample", kCCGLMultisampleApple},
        {"OpenGL ES 3.2 Mesa 22.3.6", "GL_OES_rgb8_rgba8", kCCGLMultisampleCore},
        {"OpenGL ES 3.0", "GL_APPLE_framebuffer_multisample", kCCGLMultisampleApple},
        {"OpenGL ES 2.0", "GL_ANGLE_framebuffer_blit GL_ANGLE_framebuffer_multisample", kCCGLMultisampleAngle},
        {"OpenGL ES 2.0", "GL_ANGLE_framebuffer_multisample", kCCGLMultisampleNone},  // no resolve
        {"OpenGL ES 2.0", "GL_NV_framebuffer_multisample GL_NV_framebuffer_blit", kCCGLMultisampleNV},
        {"OpenGL ES 2.0", "GL_APPLE_framebuffer_multisample_extra", kCCGLMultisampleNone},  // whole names only
        {"OpenGL ES 2.0", "", kCCGLMultisampleNone},
        {nullptr, nullptr, kCCGLMultisampleNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version ? c.version : "(none)") + " / " + (c.extensions ? c.extensions : ""));
        EXPECT_EQ(ccGLMultisamplePathFor(c.version, c.extensions), c.path);
    }
}

TEST_F(SurfaceViewTest, ALayoutPassDrawsAFrameAtOnce)
{
    makeView();
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(glView);
    const unsigned frames = director->getTotalFrames();
    const unsigned presented = view->renderer()->presentCount();
    EXPECT_TRUE(glView->setContentScaleFactor(1.0f));
    EXPECT_EQ(director->getTotalFrames(), frames + 1);
    EXPECT_EQ(view->renderer()->presentCount(), presented + 1);
}

TEST_F(SurfaceViewTest, PortraitKeyboardFramesArriveInDesignPointsFromTheBottomLeft)
{
    makeView();
    glView->setDesignResolutionSize(320, 480, kResolutionExactFit);  // two pixels a point

    post(UIKeyboardWillShowNotification, CCRect(0, 480, 320, 216), CCRect(0, 264, 320, 216));
    ASSERT_EQ(input.log, (std::vector<std::string>{"willShow"}));
    expectRect(input.last.begin, CCRect(0, -216, 320, 216));
    expectRect(input.last.end, CCRect(0, 0, 320, 216));
    EXPECT_FLOAT_EQ(input.last.duration, 0.25f);
    EXPECT_TRUE(view->keyboardShowNotification().has_value());

    view->setIsKeyboardOpening(true);
    post(UIKeyboardDidShowNotification, CCRect(0, 480, 320, 216), CCRect(0, 264, 320, 216));
    EXPECT_TRUE(view->isKeyboardShown());
    EXPECT_FALSE(view->isKeyboardOpening());
    // The caret sits a small font's height above the keyboard, in the view's terms.
    EXPECT_FLOAT_EQ(view->caretRect().origin.y, 480 - (216 + 12));

    post(UIKeyboardWillHideNotification, CCRect(0, 264, 320, 216), CCRect(0, 480, 320, 216));
    post(UIKeyboardDidHideNotification, CCRect(0, 264, 320, 216), CCRect(0, 480, 320, 216));
    EXPECT_FALSE(view->isKeyboardShown());
    EXPECT_TRUE(view->caretRect().equals(CCRect()));
    EXPECT_EQ(input.log, (std::vector<std::string>{"willShow", "didShow", "willHide", "didHide"}));

    // A phone does not follow the tablet's frame-change notifications.
    post(UIKeyboardWillChangeFrameNotification, CCRect(), CCRect(0, 264, 320, 216));
    EXPECT_EQ(input.log.size(), 4u);
}

TEST_F(SurfaceViewTest, ADesignAreaCutByTheScreenEnlargesTheKeyboard)
{
    makeView();
    // 640 x 1136 on 640 x 960 pixels without borders: the design area reaches 88 pixels
    // below the surface.
    glView->setDesignResolutionSize(640, 1136, kResolutionNoBorder);
    ASSERT_FLOAT_EQ(glView->getViewPortRect().origin.y, -88.0f);
    post(UIKeyboardWillShowNotification, CCRect(0, 480, 320, 216), CCRect(0, 264, 320, 216));
    expectRect(input.last.begin, CCRect(0, -432 - 88, 640, 432 + 88));
    expectRect(input.last.end, CCRect(0, 0, 640, 432 + 88));
}

TEST_F(SurfaceViewTest, LandscapeKeyboardsTurnOnOldSystemsOnly)
{
    makeView();
    glView->setDesignResolutionSize(640, 960, kResolutionExactFit);
    PlatformSettings::setStatusBarOrientation(4);  // landscape left
    const CCRect end(158, 0, 162, 480);

    PlatformSettings::setSystemVersion(7.1f);
    post(UIKeyboardWillShowNotification, end, end);
    expectRect(input.last.end, CCRect(0, 0, 960, 324));

    PlatformSettings::setSystemVersion(9.0f);
    post(UIKeyboardWillShowNotification, end, end);
    expectRect(input.last.end, CCRect(316, 0, 324, 960));
}

TEST_F(SurfaceViewTest, ATabletKeyboardLeavingTheScreenHidesWithoutShowing)
{
    PlatformSettings::setDeviceIdiom(PlatformSettings::kIdiomPad);
    makeView();
    glView->setDesignResolutionSize(640, 960, kResolutionExactFit);
    const CCRect offScreen(0, 600, 320, 216);
    post(UIKeyboardWillChangeFrameNotification, CCRect(0, 264, 320, 216), offScreen);
    post(UIKeyboardDidChangeFrameNotification, CCRect(0, 264, 320, 216), offScreen);
    EXPECT_EQ(input.log, (std::vector<std::string>{"willHide", "didHide"}));

    // On screen: shown once, through the frame changes; the phone's names are not followed.
    post(UIKeyboardWillShowNotification, CCRect(), CCRect(0, 264, 320, 216));
    post(UIKeyboardWillChangeFrameNotification, offScreen, CCRect(0, 264, 320, 216));
    post(UIKeyboardDidChangeFrameNotification, offScreen, CCRect(0, 264, 320, 216));
    post(UIKeyboardWillChangeFrameNotification, offScreen, CCRect(0, 260, 320, 220));
    EXPECT_EQ(input.log, (std::vector<std::string>{"willHide", "didHide", "willShow", "didShow"}));
    EXPECT_TRUE(view->isKeyboardShown());
}

TEST_F(SurfaceViewTest, AnotherEditBoxReplaysTheStoredWillShow)
{
    makeView();
    glView->setDesignResolutionSize(640, 960, kResolutionExactFit);
    view->doAnimationWhenAnotherEditBeClicked();
    EXPECT_TRUE(input.log.empty());
    post(UIKeyboardWillShowNotification, CCRect(0, 480, 320, 216), CCRect(0, 264, 320, 216));
    view->doAnimationWhenAnotherEditBeClicked();
    EXPECT_EQ(input.log, (std::vector<std::string>{"willShow", "willShow"}));
}

TEST_F(SurfaceViewTest, TextGoesToTheEngineOnlyWhileTheViewHasTheKeyboard)
{
    makeView();
    view->typeText("lost");
    glView->setIMEKeyboardState(true);
    EXPECT_TRUE(view->isFirstResponder());
    view->typeText("hi");
    view->typeBackspace();
    glView->setIMEKeyboardState(false);
    view->typeText("lost too");
    EXPECT_EQ(input.log, (std::vector<std::string>{"insert hi", "delete"}));
}

TEST_F(SurfaceViewTest, MarkedTextIsDeliveredOnceWhenCommitted)
{
    makeView();
    view->setMarkedText(std::string("k"));
    view->setMarkedText(std::string("\xe3\x81\x8b"));  // "ka" in kana
    EXPECT_TRUE(input.log.empty());
    view->unmarkText();
    view->unmarkText();
    EXPECT_EQ(input.log, (std::vector<std::string>{"insert \xe3\x81\x8b"}));

    // Typed text replaces what was marked.
    view->setMarkedText(std::string("x"));
    view->insertText("y");
    view->unmarkText();
    EXPECT_EQ(input.log.back(), "insert y");
}

TEST_F(SurfaceViewTest, PlatformTouchesReachTheRunningSceneInDesignPoints)
{
    makeView();
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(glView);
    // The design area reaches 88 pixels below the 640 x 960 surface.
    glView->setDesignResolutionSize(640, 1136, kResolutionNoBorder);
    TouchLayer* layer = new TouchLayer();
    layer->init();
    layer->setTouchEnabled(true);
    CCScene* scene = CCScene::create();
    scene->addChild(layer);
    layer->release();
    director->runWithScene(scene);
    director->drawScene();

    UITouch finger{0x5000, CCPoint(100, 200), true, 0.4f};
    UITouch noForce{0x6000, CCPoint(10, 10), false, 0.9f};
    view->touchesBegan({finger, noForce});
    finger.location = CCPoint(110, 200);
    view->touchesMoved({finger});
    view->touchesEnded({finger, noForce});

    ASSERT_EQ(layer->log.size(), 5u);
    EXPECT_EQ(layer->log[2], "moved");
    // (100, 200) view points = (200, 400) pixels = (200, 488) design points.
    auto expectPoint = [](const CCPoint& p, float x, float y) {
        EXPECT_NEAR(p.x, x, 1e-3);
        EXPECT_NEAR(p.y, y, 1e-3);
    };
    std::vector<CCPoint> began(layer->points.begin(), layer->points.begin() + 2);
    std::vector<float> forces(layer->forces.begin(), layer->forces.begin() + 2);
    if (began[0].x < began[1].x) {
        std::swap(began[0], began[1]);
        std::swap(forces[0], forces[1]);
    }
    expectPoint(began[0], 200, 488);
    expectPoint(began[1], 20, 108);
    EXPECT_FLOAT_EQ(forces[0], 0.4f);
    EXPECT_FLOAT_EQ(forces[1], 0.0f);  // a device without pressure reports none
    expectPoint(layer->points[2], 220, 488);
}

TEST_F(SurfaceViewTest, WhileTheKeyboardIsUpATapOnlyClosesIt)
{
    makeView();
    CCDirector::sharedDirector()->setOpenGLView(glView);
    glView->setDesignResolutionSize(640, 960, kResolutionExactFit);
    SurfaceTouchRecorder touches;
    glView->setTouchDelegate(&touches);
    FakeTextField field;
    view->addSubview(&field);

    const UITouch tap{0x7000, CCPoint(50, 50), false, 0};
    view->setIsKeyboardOpening(true);
    view->touchesBegan({tap});
    EXPECT_TRUE(field.responder);

    view->setIsKeyboardOpening(false);
    post(UIKeyboardDidShowNotification, CCRect(0, 480, 320, 216), CCRect(0, 264, 320, 216));
    view->touchesBegan({tap});
    view->touchesMoved({tap});
    view->touchesEnded({tap});
    EXPECT_FALSE(field.responder);
    EXPECT_TRUE(touches.calls.empty());

    post(UIKeyboardDidHideNotification, CCRect(0, 264, 320, 216), CCRect(0, 480, 320, 216));
    view->touchesBegan({tap});
    EXPECT_EQ(touches.calls, (std::vector<std::string>{"began"}));
    view->touchesCancelled({tap});
    view->removeSubview(&field);
}

TEST_F(SurfaceViewTest, KeyboardMovesLiftTheViewFromItsHomeAndBack)
{
    makeView();
    glView->setDesignResolutionSize(640, 960, kResolutionExactFit);  // one pixel a point
    // 100 design points = 100 pixels = 50 view points at scale 2.
    view->doAnimationWhenKeyboardMoveWithDuration(0.3f, 100);
    EXPECT_FLOAT_EQ(view->frame().origin.y, -50);
    EXPECT_FLOAT_EQ(view->lastAnimationDuration(), 0.3f);
    view->doAnimationWhenKeyboardMoveWithDuration(0.3f, -20);
    EXPECT_FLOAT_EQ(view->frame().origin.y, 0);

    PlatformSettings::setSystemVersion(7.0f);
    PlatformSettings::setStatusBarOrientation(3);  // landscape right
    view->doAnimationWhenKeyboardMoveWithDuration(0.3f, 100);
    EXPECT_TRUE(view->frame().origin.equals(CCPoint(50, 0)));
}
