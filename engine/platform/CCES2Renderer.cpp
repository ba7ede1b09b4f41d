#include "engine/platform/CCES2Renderer.h"

#include "engine/platform/CCCommon.h"
#include "engine/platform/CCGLExtensions.h"
#include "engine/platform/HeadlessGLContext.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace engine {

namespace {
constexpr const char* kFile = "engine/platform/CCES2Renderer";
}

void checkGLError(const char* function, int line)
{
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        logMessage("OpenGL error 0x%04X in %s %d", error, function, line);
}

std::unique_ptr<CCES2Renderer> CCES2Renderer::create(GLenum depthFormat, GLenum pixelFormat, bool multiSampling,
                                                     unsigned requestedSamples)
{
    std::unique_ptr<CCES2Renderer> renderer(new CCES2Renderer());
    // The frame buffers below are what the engine draws into; the context's own surface is
    // a placeholder.
    renderer->m_context = HeadlessGLContext::create(1, 1);
    if (!renderer->m_context) {
        logMessage("cannot make an OpenGL ES 2.0 context: %s", HeadlessGLContext::lastError().c_str());
        return nullptr;
    }
    renderer->m_depthFormat = depthFormat;
    renderer->m_pixelFormat = pixelFormat;
    if (multiSampling && ccGLCurrentMultisamplePath() == kCCGLMultisampleNone) {
        logMessage("multi-sampling (%u samples) is not available; drawing without it", requestedSamples);
        multiSampling = false;
    }
    renderer->m_multiSampling = multiSampling;

    glGenFramebuffers(1, &renderer->m_defaultFramebuffer);
    if (!renderer->m_defaultFramebuffer)
        assertFailed("Can't create default frame buffer", "-[CCES2Renderer initWithDepthFormat:]", kFile, 68);
    glGenRenderbuffers(1, &renderer->m_colorRenderbuffer);
    if (!renderer->m_colorRenderbuffer)
        assertFailed("Can't create default render buffer", "-[CCES2Renderer initWithDepthFormat:]", kFile, 71);

    glBindFramebuffer(GL_FRAMEBUFFER, renderer->m_defaultFramebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderer->m_colorRenderbuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderer->m_colorRenderbuffer);

    if (renderer->m_multiSampling) {
        const GLint maxSamples = ccGLMaxSamples();
        renderer->m_samplesToUse = std::min(static_cast<unsigned>(std::max(maxSamples, 0)), requestedSamples);
        glGenFramebuffers(1, &renderer->m_msaaFramebuffer);
        if (!renderer->m_msaaFramebuffer)
            assertFailed("Can't create default MSAA frame buffer", "-[CCES2Renderer initWithDepthFormat:]", kFile, 85);
        glBindFramebuffer(GL_FRAMEBUFFER, renderer->m_msaaFramebuffer);
    }

    checkGLError("-[CCES2Renderer initWithDepthFormat:withPixelFormat:withSharegroup:withMultiSampling:withNumberOfSamples:]", 90);
    return renderer;
}

CCES2Renderer::~CCES2Renderer()
{
    logMessage("engine: deallocing %s", description().c_str());
    if (m_context && m_context->makeCurrent()) {
        auto deleteFramebuffer = [](GLuint& name) {
            if (name)
                glDeleteFramebuffers(1, &name);
            name = 0;
        };
        auto deleteRenderbuffer = [](GLuint& name) {
            if (name)
                glDeleteRenderbuffers(1, &name);
            name = 0;
        };
        deleteFramebuffer(m_defaultFramebuffer);
        deleteFramebuffer(m_msaaFramebuffer);
        deleteRenderbuffer(m_colorRenderbuffer);
        deleteRenderbuffer(m_depthBuffer);
        deleteRenderbuffer(m_msaaColorbuffer);
    }
    // Destroying the context also leaves no context current.
    m_context.reset();
}

bool CCES2Renderer::makeCurrent()
{
    return m_context && m_context->makeCurrent();
}

bool CCES2Renderer::resizeFromLayer(const EAGLLayer& layer)
{
    // The layer's drawable: its bounds in pixels.
    const int width = static_cast<int>(layer.bounds.width * layer.contentsScale);
    const int height = static_cast<int>(layer.bounds.height * layer.contentsScale);

    glBindRenderbuffer(GL_RENDERBUFFER, m_colorRenderbuffer);
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        logMessage("failed to call context");
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, m_pixelFormat, width, height);
        if (glGetError() != GL_NO_ERROR)
            logMessage("failed to call context");
    }

    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &m_backingWidth);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &m_backingHeight);
    logMessage("engine: surface size: %dx%d", m_backingWidth, m_backingHeight);

    if (m_multiSampling) {
        // The frame is drawn into the multisampled colour buffer and resolved into the
        // colour render buffer when it is presented.
        if (m_msaaColorbuffer) {
            glDeleteRenderbuffers(1, &m_msaaColorbuffer);
            m_msaaColorbuffer = 0;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, m_msaaFramebuffer);
        glGenRenderbuffers(1, &m_msaaColorbuffer);
        if (!m_msaaColorbuffer)
            assertFailed("Can't create MSAA color buffer", "-[CCES2Renderer resizeFromLayer:]", kFile, 124);
        glBindRenderbuffer(GL_RENDERBUFFER, m_msaaColorbuffer);
        if (m_backingWidth > 0 && m_backingHeight > 0)
            ccGLRenderbufferStorageMultisample(GL_RENDERBUFFER, static_cast<GLsizei>(m_samplesToUse), m_pixelFormat,
                                               m_backingWidth, m_backingHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_msaaColorbuffer);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            logMessage("Failed to make complete framebuffer object 0x%X", status);
            return false;
        }
    }

    checkGLError("-[CCES2Renderer resizeFromLayer:]", 140);

    if (m_depthFormat) {
        if (!m_depthBuffer) {
            glGenRenderbuffers(1, &m_depthBuffer);
            if (!m_depthBuffer)
                assertFailed("Can't create depth buffer", "-[CCES2Renderer resizeFromLayer:]", kFile, 146);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
        if (m_backingWidth > 0 && m_backingHeight > 0) {
            if (m_multiSampling)
                ccGLRenderbufferStorageMultisample(GL_RENDERBUFFER, static_cast<GLsizei>(m_samplesToUse), m_depthFormat,
                                                   m_backingWidth, m_backingHeight);
            else
                glRenderbufferStorage(GL_RENDERBUFFER, m_depthFormat, m_backingWidth, m_backingHeight);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
        if (m_depthFormat == GL_DEPTH24_STENCIL8_OES)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_colorRenderbuffer);
    }

    checkGLError("-[CCES2Renderer resizeFromLayer:]", 166);

    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logMessage("Failed to make complete framebuffer object 0x%X", status);
        return false;
    }
    return true;
}

CCSize CCES2Renderer::backingSize() const
{
    return CCSize(static_cast<float>(m_backingWidth), static_cast<float>(m_backingHeight));
}

std::string CCES2Renderer::description() const
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "<CCES2Renderer = %08X | size = %ix%i>",
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)), m_backingWidth, m_backingHeight);
    return buf;
}

void CCES2Renderer::present()
{
    if (m_multiSampling) {
        glBindFramebuffer(kCCGLReadFramebuffer, m_msaaFramebuffer);
        glBindFramebuffer(kCCGLDrawFramebuffer, m_defaultFramebuffer);
        ccGLResolveMultisampleFramebuffer(m_backingWidth, m_backingHeight);
    }
    // No window to show it in: the frame stays in the colour buffer, where readPixels
    // finds it.
    glFlush();
    ++m_presentCount;
    if (m_multiSampling)
        glBindFramebuffer(GL_FRAMEBUFFER, m_msaaFramebuffer);
}

std::vector<unsigned char> CCES2Renderer::readPixels() const
{
    const size_t rowBytes = static_cast<size_t>(m_backingWidth) * 4;
    std::vector<unsigned char> pixels(rowBytes * m_backingHeight);
    if (pixels.empty())
        return pixels;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, m_defaultFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_backingWidth, m_backingHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL reads bottom row first; images go top row first.
    std::vector<unsigned char> row(rowBytes);
    for (int top = 0, bottom = m_backingHeight - 1; top < bottom; ++top, --bottom) {
        unsigned char* a = pixels.data() + top * rowBytes;
        unsigned char* b = pixels.data() + bottom * rowBytes;
        std::copy(a, a + rowBytes, row.data());
        std::copy(b, b + rowBytes, a);
        std::copy(row.data(), row.data() + rowBytes, b);
    }
    return pixels;
}

} // namespace engine
