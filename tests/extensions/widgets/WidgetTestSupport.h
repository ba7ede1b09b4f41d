#pragma once
// A headless GL context (64 x 64 pixels, 8 stencil bits), a running scene to put widgets in,
// a screen of chosen size in points for touches (view point (x, y) is GL point (x, H - y)),
// fingers, the scheduler stepped by hand, and a recorder of widget events.

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCScheduler.h"
#include "engine/math/GL/matrix.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"
#include "extensions/GUI/widgets/ListView.h"
#include "extensions/GUI/widgets/PageView.h"
#include "extensions/GUI/widgets/ScrollView.h"
#include "extensions/GUI/widgets/TouchGroup.h"
#include "extensions/GUI/widgets/Widget.h"

#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/ResourceRoot.h"

#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TouchDriver.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace widgettest {

using testsupport::RGBA;

constexpr RGBA kBlack{0, 0, 0, 255};
constexpr RGBA kRed{255, 0, 0, 255};
constexpr RGBA kGreen{0, 255, 0, 255};
constexpr RGBA kBlue{0, 0, 255, 255};

// Records (sender, event) of every widget callback kind.
class Recorder : public engine::CCObject {
public:
    void onTouch(engine::CCObject* sender, engine::ui::TouchEventType type) { touches.emplace_back(sender, int(type)); }
    void onScroll(engine::CCObject*, engine::ui::ScrollviewEventType type) { scrolls.push_back(int(type)); }
    void onList(engine::CCObject*, engine::ui::ListViewEventType type) { lists.push_back(int(type)); }
    void onPage(engine::CCObject*, engine::ui::PageViewEventType type) { pages.push_back(int(type)); }

    std::vector<int> touchTypes(engine::CCObject* sender) const
    {
        std::vector<int> out;
        for (const auto& t : touches)
            if (t.first == sender)
                out.push_back(t.second);
        return out;
    }
    int scrollCount(int type) const
    {
        int n = 0;
        for (int s : scrolls)
            n += s == type;
        return n;
    }

    std::vector<std::pair<engine::CCObject*, int>> touches;
    std::vector<int> scrolls;
    std::vector<int> lists;
    std::vector<int> pages;
};

class WidgetTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        engine::CCPoolManager::sharedPoolManager()->push();
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        engine::ccGLInvalidateStateCache();
        director->getTouchDispatcher()->removeAllDelegates();
        useScreen(float(kWidth), float(kHeight));
        recorder = new Recorder();
        scene = engine::CCScene::create();
        scene->retain();
        scene->onEnter();
    }
    void TearDown() override
    {
        if (scene->isRunning())
            scene->onExit();
        scene->cleanup();
        scene->release();
        engine::CCPoolManager::sharedPoolManager()->pop();
        recorder->release();
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        director->getTouchDispatcher()->removeAllDelegates();
        director->purgeDirector();
        GLTest::TearDown();
    }

    void useScreen(float width, float height)
    {
        screenHeight = height;
        testsupport::useTouchScreen(width, height);
    }

    // Runs the scheduler for `seconds` in frames of `step`.
    static void advance(float seconds, float step = 1.0f / 60.0f)
    {
        engine::CCScheduler* scheduler = engine::CCDirector::sharedDirector()->getScheduler();
        const int frames = int(seconds / step + 0.5f);
        for (int i = 0; i < frames; ++i)
            scheduler->update(step);
    }
    static void frame(float step = 1.0f / 60.0f)
    {
        engine::CCDirector::sharedDirector()->getScheduler()->update(step);
    }

    // Clears colour and stencil, draws the node, answers the frame.
    std::vector<uint8_t> render(engine::CCNode* node)
    {
        glClearColor(0, 0, 0, 1);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        node->visit();
        return gl().readPixels();
    }
    static RGBA at(const std::vector<uint8_t>& frame, int x, int y)
    {
        const uint8_t* p = &frame[(size_t(y) * kWidth + x) * 4];
        return RGBA{p[0], p[1], p[2], p[3]};
    }

    // Fingers take GL points here.
    void began(float x, float y) { finger.began(x, screenHeight - y); }
    void moved(float x, float y) { finger.moved(x, screenHeight - y); }
    void ended(float x, float y) { finger.ended(x, screenHeight - y); }
    void cancelled(float x, float y) { finger.cancelled(x, screenHeight - y); }

    // A touch at a GL point, for calling widget touch operations directly.
    engine::CCTouch* touchAt(float x, float y)
    {
        auto* touch = new engine::CCTouch();
        touch->setTouchInfo(0, x, screenHeight - y, 0.0f);
        touch->autorelease();
        return touch;
    }

    // A widget of a fixed size that takes touches and reports them.
    engine::ui::Widget* touchWidget(float w, float h)
    {
        engine::ui::Widget* widget = engine::ui::Widget::create();
        widget->setIgnoreSize(false);
        widget->setSize(engine::CCSize(w, h));
        widget->setTouchEnabled(true);
        widget->addTouchEventListener(recorder, toucheventselector(Recorder::onTouch));
        return widget;
    }

    // A touch group on the running scene.
    engine::ui::TouchGroup* group()
    {
        engine::ui::TouchGroup* g = engine::ui::TouchGroup::create();
        scene->addChild(g);
        return g;
    }

    Recorder* recorder = nullptr;
    engine::CCScene* scene = nullptr;
    testsupport::TouchDriver finger;
    float screenHeight = 0.0f;
};

// A widget test with a resource folder of its own for the images it writes.
class ImageWidgetTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        engine::platform::setResourceRoot(res.path());
        engine::CCFileUtils::purgeFileUtils();
    }
    void TearDown() override
    {
        engine::CCTextureCache::purgeSharedTextureCache();
        engine::platform::setResourceRoot("");
        engine::CCFileUtils::purgeFileUtils();
        WidgetTest::TearDown();
    }
    // A w x h picture of one colour, saved as a PNG under `name`.
    void writeImage(const std::string& name, int w, int h, RGBA color)
    {
        std::vector<uint8_t> bytes(size_t(w) * h * 4);
        for (size_t i = 0; i < bytes.size(); i += 4) {
            bytes[i] = color.r, bytes[i + 1] = color.g, bytes[i + 2] = color.b, bytes[i + 3] = color.a;
        }
        auto* image = new engine::CCImage();
        ASSERT_TRUE(image->initWithImageData(bytes.data(), int(bytes.size()), engine::CCImage::kFormatRawData, w, h, 8));
        ASSERT_TRUE(image->saveToFile(res.file(name).c_str(), false));
        image->release();
    }
    testsupport::TempDir res;
};

} // namespace widgettest
