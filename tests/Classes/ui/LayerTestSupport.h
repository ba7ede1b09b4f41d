#pragma once
// A 320 x 480 point screen at one pixel a point with the surface view, the GL view over it
// and a running scene; the shared layers and the gesture layer are made afresh for every test
// (after the screen kind is chosen) and freed at its end. Fingers take view points.

#include "Classes/app/InterfaceLayer.h"
#include "Classes/net/UserState.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/util/LogSink.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/CCScene.h"
#include "engine/CCScheduler.h"
#include "engine/platform/CCEGLView.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/MainRunLoop.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "platform/clock/DeviceClock.h"
#include "platform/device/DeviceInfo.h"

#include "tests/support/TouchDriver.h"

#include <GLES2/gl2ext.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layertest {

constexpr float kScreenWidth = 320.0f;
constexpr float kScreenHeight = 480.0f;

class LayerScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Shared layers left by a test without this fixture would cover the screen.
        InterfaceLayer::purgeShared();
        GameLayer::purgeShared();
        engine::PlatformSettings::reset();
        engine::PlatformSettings::setScreenScale(1.0f);
        engine::PlatformSettings::setScreenSize(engine::CCSize(kScreenWidth, kScreenHeight));
        engine::CCPoolManager::sharedPoolManager()->push();
        engine::MainRunLoop::clear();
        surface = engine::EAGLView::viewWithFrame(engine::CCRect(0, 0, kScreenWidth, kScreenHeight),
                                                  engine::kEAGLColorFormatRGBA8, GL_DEPTH24_STENCIL8_OES, false,
                                                  false, 0);
        ASSERT_NE(surface, nullptr);
        surface->moveToWindow();
        // Programs cached by an earlier test belong to a context that is gone; the new view's
        // context builds its own on first use.
        engine::CCShaderCache::purgeSharedShaderCache();
        engine::CCEGLView* glView = engine::CCEGLView::sharedEGLView();
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        director->setOpenGLView(glView);
        glView->setDesignResolutionSize(kScreenWidth, kScreenHeight, engine::kResolutionExactFit);
        director->getTouchDispatcher()->removeAllDelegates();
        UserState::shared()->setScreenKind(-1);
        ::platform::DeviceInfo::reset();
        ::platform::DeviceClock::setFixedProcessorMilliseconds(1000);
        LogSink::setListener([this](const std::string& line) { logLines.push_back(line); });
    }

    void TearDown() override
    {
        LogSink::setListener(nullptr);
        InterfaceLayer::purgeShared();
        GameLayer::purgeShared();
        ::platform::DeviceClock::useRealClocks();
        ::platform::DeviceInfo::reset();
        UserState::shared()->setScreenKind(-1);
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::MainRunLoop::clear();
        engine::CCEGLViewProtocol::resetTouches();
        if (engine::EAGLView* s = engine::EAGLView::sharedEGLView())
            s->removeFromSuperview();
        engine::CCDirector::sharedDirector()->purgeDirector();
        delete engine::CCEGLView::sharedEGLView();
    }

    // Runs `scene` (a plain one when null) with the shared layers attached.
    engine::CCScene* runScene(engine::CCScene* scene = nullptr)
    {
        if (!scene)
            scene = engine::CCScene::create();
        GameLayer::shared()->attachToScene(scene);
        engine::CCDirector::sharedDirector()->runWithScene(scene);
        engine::CCDirector::sharedDirector()->drawScene();
        return scene;
    }

    static void frames(int count)
    {
        engine::CCScheduler* scheduler = engine::CCDirector::sharedDirector()->getScheduler();
        for (int i = 0; i < count; ++i)
            scheduler->update(1.0f / 60.0f);
    }

    engine::EAGLView* surface = nullptr;
    testsupport::TouchDriver finger;
    std::vector<std::string> logLines;
};

// A touch at a view point, for handing to a layer directly.
class LooseTouch {
public:
    LooseTouch() : m_touch(new engine::CCTouch()) {}
    ~LooseTouch() { m_touch->release(); }
    LooseTouch(const LooseTouch&) = delete;
    LooseTouch& operator=(const LooseTouch&) = delete;
    engine::CCTouch* at(float x, float y, int id = 0, float force = 0.0f)
    {
        m_touch->setTouchInfo(id, x, y, force);
        return m_touch;
    }

private:
    engine::CCTouch* m_touch;
};

} // namespace layertest
