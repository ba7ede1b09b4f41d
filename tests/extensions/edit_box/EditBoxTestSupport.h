#pragma once
// A 320 x 480 point phone at scale 1 (one pixel a point) with the surface view in its
// window, the GL view over it, the keyboard's notifications reaching the input-method
// dispatcher, a running scene for boxes, fingers, and a delegate that records what the
// boxes report.

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/platform/CCEGLView.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/MainRunLoop.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/text_input_node/CCIMEDispatcher.h"
#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"
#include "extensions/edit_box/CCEditBox.h"
#include "extensions/edit_box/CCEditBoxImplIOS.h"
#include "extensions/edit_box/EditBoxImplIOS.h"

#include "tests/support/TouchDriver.h"

#include <GLES2/gl2ext.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace editboxtest {

class RecordingDelegate : public engine::extension::CCEditBoxDelegate {
public:
    void editBoxEditingDidBegin(engine::extension::CCEditBox* box) override { record("begin", box); }
    void editBoxEditingDidEnd(engine::extension::CCEditBox* box) override { record("end", box); }
    void editBoxTextChanged(engine::extension::CCEditBox* box, const std::string& text) override
    {
        record("change " + text, box);
    }
    void editBoxReturn(engine::extension::CCEditBox* box) override { record("return", box); }

    std::vector<std::string> calls;
    std::vector<engine::extension::CCEditBox*> boxes;

private:
    void record(const std::string& what, engine::extension::CCEditBox* box)
    {
        calls.push_back(what);
        boxes.push_back(box);
    }
};

class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::PlatformSettings::reset();
        engine::PlatformSettings::setScreenScale(1.0f);
        engine::PlatformSettings::setScreenSize(engine::CCSize(320, 480));
        engine::CCPoolManager::sharedPoolManager()->push();
        engine::MainRunLoop::clear();
        view = engine::EAGLView::viewWithFrame(engine::CCRect(0, 0, 320, 480), engine::kEAGLColorFormatRGBA8,
                                               GL_DEPTH24_STENCIL8_OES, false, false, 0);
        ASSERT_NE(view, nullptr);
        view->moveToWindow();
        view->setTextInputReceiver(engine::CCIMEDispatcher::sharedDispatcher()->textInputReceiver());
        glView = engine::CCEGLView::sharedEGLView();
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        director->setOpenGLView(glView);
        glView->setDesignResolutionSize(320, 480, engine::kResolutionExactFit);
        director->getTouchDispatcher()->removeAllDelegates();
        scene = engine::CCScene::create();
        director->runWithScene(scene);
        director->drawScene();
    }

    void TearDown() override
    {
        engine::MainRunLoop::clear();
        engine::CCEGLViewProtocol::resetTouches();
        if (engine::EAGLView* surface = engine::EAGLView::sharedEGLView())
            surface->removeFromSuperview();
        engine::CCDirector::sharedDirector()->purgeDirector();
        delete engine::CCEGLView::sharedEGLView();
    }

    // A box of the size with its bottom-left corner at (x, y), in the scene.
    engine::extension::CCEditBox* box(float x, float y, const engine::CCSize& size = engine::CCSize(200, 30))
    {
        auto* b = engine::extension::CCEditBox::create(size, engine::extension::CCScale9Sprite::create());
        EXPECT_NE(b, nullptr);
        b->setAnchorPoint(engine::CCPointZero);
        b->setPosition(engine::CCPoint(x, y));
        b->setDelegate(&delegate);
        scene->addChild(b);
        return b;
    }

    static engine::extension::CCEditBoxImplIOS* impl(engine::extension::CCEditBox* b)
    {
        return static_cast<engine::extension::CCEditBoxImplIOS*>(b->getEditBoxImpl());
    }
    static engine::CustomUITextField* field(engine::extension::CCEditBox* b)
    {
        return impl(b)->getSystemControl()->textField();
    }

    // A tap on the box's middle, in view points.
    void tapBox(engine::extension::CCEditBox* b)
    {
        const engine::CCRect r = b->getBoundingBox();
        finger.tap(r.origin.x + r.size.width / 2, 480 - (r.origin.y + r.size.height / 2));
    }

    // The keyboard of 216 points rising from the bottom of the screen.
    void keyboard(const char* name)
    {
        const engine::CCRect down(0, 480, 320, 216);
        const engine::CCRect up(0, 264, 320, 216);
        const bool showing = std::string(name).find("Show") != std::string::npos;
        view->postNotification(engine::UIKeyboardNotification{name, showing ? down : up, showing ? up : down, 0.25f});
    }

    engine::EAGLView* view = nullptr;
    engine::CCEGLView* glView = nullptr;
    engine::CCScene* scene = nullptr;
    RecordingDelegate delegate;
    testsupport::TouchDriver finger;
};

} // namespace editboxtest
