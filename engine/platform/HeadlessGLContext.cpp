#include "engine/platform/HeadlessGLContext.h"

#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

std::string g_lastError;

bool fail(const char* what)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s failed (EGL error 0x%04X)", what, eglGetError());
    g_lastError = buf;
    return false;
}

EGLDisplay openDisplay()
{
    const char* exts = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (exts && std::strstr(exts, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (d != EGL_NO_DISPLAY)
                return d;
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

} // namespace

const std::string& HeadlessGLContext::lastError()
{
    return g_lastError;
}

std::unique_ptr<HeadlessGLContext> HeadlessGLContext::create(int width, int height)
{
    g_lastError.clear();
    if (width <= 0 || height <= 0) {
        g_lastError = "context size must be positive";
        return nullptr;
    }
    std::unique_ptr<HeadlessGLContext> ctx(new HeadlessGLContext());
    ctx->m_width = width;
    ctx->m_height = height;

    ctx->m_display = openDisplay();
    if (ctx->m_display == EGL_NO_DISPLAY) {
        fail("eglGetDisplay");
        return nullptr;
    }
    if (!eglInitialize(ctx->m_display, nullptr, nullptr)) {
        fail("eglInitialize");
        ctx->m_display = EGL_NO_DISPLAY;
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        fail("eglBindAPI");
        return nullptr;
    }

    const EGLint configAttribs[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8,
        EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(ctx->m_display, configAttribs, &config, 1, &count) || count < 1) {
        fail("eglChooseConfig");
        return nullptr;
    }

    const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    ctx->m_surface = eglCreatePbufferSurface(ctx->m_display, config, surfaceAttribs);
    if (ctx->m_surface == EGL_NO_SURFACE) {
        fail("eglCreatePbufferSurface");
        return nullptr;
    }

    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    ctx->m_context = eglCreateContext(ctx->m_display, config, EGL_NO_CONTEXT, contextAttribs);
    if (ctx->m_context == EGL_NO_CONTEXT) {
        fail("eglCreateContext");
        return nullptr;
    }
    if (!ctx->makeCurrent())
        return nullptr;
    glViewport(0, 0, width, height);
    return ctx;
}

HeadlessGLContext::~HeadlessGLContext()
{
    if (m_display == EGL_NO_DISPLAY)
        return;
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context != EGL_NO_CONTEXT)
        eglDestroyContext(m_display, m_context);
    if (m_surface != EGL_NO_SURFACE)
        eglDestroySurface(m_display, m_surface);
    // The display stays initialised: EGL displays are process-wide and Mesa
    // tears down shared driver state on eglTerminate, which other live contexts need.
}

bool HeadlessGLContext::makeCurrent()
{
    if (!eglMakeCurrent(m_display, m_surface, m_surface, m_context))
        return fail("eglMakeCurrent");
    return true;
}

std::vector<uint8_t> HeadlessGLContext::readPixels() const
{
    std::vector<uint8_t> pixels(static_cast<size_t>(m_width) * m_height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace engine
