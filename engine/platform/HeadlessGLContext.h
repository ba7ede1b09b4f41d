#pragma once
// An OpenGL ES 2.0 context with no window: Mesa's surfaceless EGL platform (or the
// default display when that is missing), drawing into an off-screen pbuffer.
// Stands in for the platform's GL layer wherever the engine needs a current context.

#include <EGL/egl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HeadlessGLContext {
public:
    // Makes a context with an RGBA8 colour buffer of width x height pixels and a
    // 24-bit depth / 8-bit stencil buffer, and makes it current. Null on failure;
    // `lastError` then says why.
    static std::unique_ptr<HeadlessGLContext> create(int width, int height);
    static const std::string& lastError();

    ~HeadlessGLContext();
    HeadlessGLContext(const HeadlessGLContext&) = delete;
    HeadlessGLContext& operator=(const HeadlessGLContext&) = delete;

    bool makeCurrent();
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Reads the whole colour buffer as RGBA8, bottom row first (GL's order).
    std::vector<uint8_t> readPixels() const;

    EGLDisplay display() const { return m_display; }
    EGLSurface surface() const { return m_surface; }
    EGLContext context() const { return m_context; }

private:
    HeadlessGLContext() = default;

    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLSurface m_surface = EGL_NO_SURFACE;
    EGLContext m_context = EGL_NO_CONTEXT;
    int m_width = 0;
    int m_height = 0;
};

} // namespace engine
