#pragma once
// A 320 x 480 point window with the usual 2D projection (view point (x, y) is GL point
// (x, 480 - y)), a running scene to put controls in, fingers, and a recorder of control
// events.

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCNodeRGBA.h"
#include "engine/CCScene.h"
#include "engine/CCScheduler.h"
#include "engine/label_nodes/CCLabelProtocol.h"
#include "engine/math/GL/matrix.h"
#include "engine/math/mat4.h"
#include "extensions/GUI/CCControlExtension/CCControl.h"

#include "tests/support/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace controltest {

// A title of a fixed size that shows text and takes a colour, without rendering anything.
class FixedLabel : public engine::CCNodeRGBA, public engine::CCLabelProtocol {
public:
    static FixedLabel* create(const char* text, const engine::CCSize& size)
    {
        FixedLabel* label = new FixedLabel();
        label->init();
        label->setString(text);
        label->setContentSize(size);
        label->autorelease();
        return label;
    }
    void setString(const char* text) override { m_text = text ? text : ""; }
    const char* getString() override { return m_text.c_str(); }

private:
    std::string m_text;
};

// Records (handler name, event bit) for every call.
class EventLog : public engine::CCObject {
public:
    void first(engine::CCObject* sender, engine::extension::CCControlEvent event) { record("first", sender, event); }
    void second(engine::CCObject* sender, engine::extension::CCControlEvent event) { record("second", sender, event); }

    std::vector<std::pair<std::string, unsigned>> calls;
    std::vector<unsigned> events() const
    {
        std::vector<unsigned> out;
        for (const auto& c : calls)
            out.push_back(c.second);
        return out;
    }
    engine::CCObject* lastSender = nullptr;

private:
    void record(const char* name, engine::CCObject* sender, unsigned event)
    {
        calls.emplace_back(name, event);
        lastSender = sender;
    }
};

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        testsupport::useTouchScreen(320.0f, 480.0f);
        director->getTouchDispatcher()->removeAllDelegates();
        log = new EventLog();
        scene = engine::CCScene::create();
        scene->onEnter();
    }
    void TearDown() override
    {
        if (scene->isRunning())
            scene->onExit();
        // Running actions keep their targets.
        scene->cleanup();
        engine::CCPoolManager::sharedPoolManager()->pop();
        log->release();
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        director->getTouchDispatcher()->removeAllDelegates();
        director->setWinSizeInPoints(engine::CCSize(0.0f, 0.0f));
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadIdentity();
        kmGLMatrixMode(KM_GL_MODELVIEW);
    }

    // Runs the scheduler (and with it the actions) for `seconds` in steps of `step`.
    static void advance(float seconds, float step = 0.01f)
    {
        engine::CCScheduler* scheduler = engine::CCDirector::sharedDirector()->getScheduler();
        for (float t = 0; t < seconds - 1e-6f; t += step)
            scheduler->update(step);
    }

    EventLog* log = nullptr;
    engine::CCScene* scene = nullptr;
    testsupport::TouchDriver finger;
};

} // namespace controltest
