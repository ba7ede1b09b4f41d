#pragma once
// A 320 x 480 point screen at one pixel a point with the surface view, the GL view over it
// and a running scene; a device of 160 dots an inch, so the drag threshold of 0.04375 inch
// is exactly 7 points. Fingers take view points (origin top left): GL y is 480 − y.

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCScheduler.h"
#include "engine/platform/CCEGLView.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/MainRunLoop.h"
#include "engine/platform/PlatformSettings.h"
#include "extensions/GUI/CCScrollView/CCScrollView.h"

#include "tests/support/TouchDriver.h"

#include <GLES2/gl2ext.h>
#include <gtest/gtest.h>

namespace scrolltest {

constexpr float kScreenHeight = 480.0f;

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::PlatformSettings::reset();
        engine::PlatformSettings::setScreenScale(1.0f);
        engine::PlatformSettings::setScreenSize(engine::CCSize(320, kScreenHeight));
        // Neither phone nor tablet: 160 dots an inch (read once for the process).
        engine::PlatformSettings::setDeviceAnswersIdiom(true);
        engine::PlatformSettings::setDeviceIdiom(2);
        engine::CCPoolManager::sharedPoolManager()->push();
        engine::MainRunLoop::clear();
        surface = engine::EAGLView::viewWithFrame(engine::CCRect(0, 0, 320, kScreenHeight),
                                                  engine::kEAGLColorFormatRGBA8, GL_DEPTH24_STENCIL8_OES, false,
                                                  false, 0);
        ASSERT_NE(surface, nullptr);
        surface->moveToWindow();
        engine::CCEGLView* glView = engine::CCEGLView::sharedEGLView();
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        director->setOpenGLView(glView);
        glView->setDesignResolutionSize(320, kScreenHeight, engine::kResolutionExactFit);
        director->getTouchDispatcher()->removeAllDelegates();
        scene = engine::CCScene::create();
        director->runWithScene(scene);
        director->drawScene();
    }

    void TearDown() override
    {
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::MainRunLoop::clear();
        engine::CCEGLViewProtocol::resetTouches();
        if (engine::EAGLView* s = engine::EAGLView::sharedEGLView())
            s->removeFromSuperview();
        engine::CCDirector::sharedDirector()->purgeDirector();
        delete engine::CCEGLView::sharedEGLView();
    }

    // Runs the scheduler for `frames` frames of 1/60 s.
    static void frames(int frames)
    {
        engine::CCScheduler* scheduler = engine::CCDirector::sharedDirector()->getScheduler();
        for (int i = 0; i < frames; ++i)
            scheduler->update(1.0f / 60.0f);
    }

    // A finger at GL point (x, y).
    void down(float x, float y, int f = 0) { finger.began(x, kScreenHeight - y, f); }
    void move(float x, float y, int f = 0) { finger.moved(x, kScreenHeight - y, f); }
    void up(float x, float y, int f = 0) { finger.ended(x, kScreenHeight - y, f); }
    void cancel(float x, float y, int f = 0) { finger.cancelled(x, kScreenHeight - y, f); }

    engine::EAGLView* surface = nullptr;
    engine::CCScene* scene = nullptr;
    testsupport::TouchDriver finger;
};

// Counts the delegate's calls.
class CountingScrollDelegate : public engine::extension::CCScrollViewDelegate {
public:
    void scrollViewDidScroll(engine::extension::CCScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(engine::extension::CCScrollView*) override { ++zooms; }
    int scrolls = 0;
    int zooms = 0;
};

} // namespace scrolltest
