#pragma once
// Headless GL for rendering tests: a fixture that owns a current context, and
// helpers to read pixels back and compare them with a stated tolerance.

#include "engine/CCConfiguration.h"
#include "engine/platform/HeadlessGLContext.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace testsupport {

struct RGBA {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const RGBA& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
std::ostream& operator<<(std::ostream& os, const RGBA& c);

// Reads one pixel of the current framebuffer; (0, 0) is the bottom-left corner.
RGBA readPixel(int x, int y);

// True when every channel of `actual` is within `tolerance` of `expected`.
::testing::AssertionResult pixelNear(const RGBA& actual, const RGBA& expected, int tolerance);

// Writes the current framebuffer as a binary PPM/PAM-free raw dump for looking at a
// failure by hand; answers false when the file cannot be written.
bool dumpFramebuffer(const std::string& path, int width, int height);

class GLTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    void SetUp() override
    {
        m_gl = engine::HeadlessGLContext::create(kWidth, kHeight);
        ASSERT_NE(m_gl, nullptr) << engine::HeadlessGLContext::lastError();
        // As the director does when its GL view comes up: textures read their limits and
        // the formats the driver takes from the configuration.
        engine::CCConfiguration::sharedConfiguration()->gatherGPUInfo();
    }
    void TearDown() override { m_gl.reset(); }

    engine::HeadlessGLContext& gl() { return *m_gl; }

private:
    std::unique_ptr<engine::HeadlessGLContext> m_gl;
};

} // namespace testsupport
