#pragma once
// The control screen with a headless GL context beside it (labels and shader programs need
// one), and plain sprites of a given size to build controls from.

#include "tests/extensions/controls/ControlTestSupport.h"

#include "engine/CCConfiguration.h"
#include "engine/platform/HeadlessGLContext.h"
#include "engine/sprite_nodes/CCSprite.h"

#include <memory>

namespace controltest {

class GLControlTest : public ControlTest {
protected:
    explicit GLControlTest(int width = 64, int height = 64) : m_width(width), m_height(height) {}

    void SetUp() override
    {
        m_gl = engine::HeadlessGLContext::create(m_width, m_height);
        ASSERT_NE(m_gl, nullptr) << engine::HeadlessGLContext::lastError();
        engine::CCConfiguration::sharedConfiguration()->gatherGPUInfo();
        ControlTest::SetUp();
    }
    void TearDown() override
    {
        ControlTest::TearDown();
        m_gl.reset();
    }

    // A sprite without a texture whose content size is w x h.
    static engine::CCSprite* box(float w, float h)
    {
        engine::CCSprite* s = engine::CCSprite::create();
        s->setTextureRect(engine::CCRect(0, 0, w, h));
        return s;
    }

    // One scheduler step of `seconds`.
    static void tick(float seconds) { engine::CCDirector::sharedDirector()->getScheduler()->update(seconds); }

private:
    int m_width;
    int m_height;
    std::unique_ptr<engine::HeadlessGLContext> m_gl;
};

} // namespace controltest
