#pragma once
// The surface view's OpenGL ES 2.0 context and the frame buffers it draws into: a frame
// buffer object with a colour render buffer the size of the surface, and a depth (with
// stencil) buffer when asked for.

#include "engine/CCGeometry.h"

#include <GLES2/gl2.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class HeadlessGLContext;

// The part of the surface view's backing layer that the frame buffers are sized from.
struct EAGLLayer {
    CCSize bounds;              // in points
    float contentsScale = 1.0f; // pixels per point
};

class CCES2Renderer {
public:
    // Null when no OpenGL ES 2.0 context can be made current. With multi-sampling the frame
    // is drawn into a multisampled colour buffer (as many samples as asked for, at most the
    // driver's maximum) and resolved into the colour buffer when presented; where the driver
    // offers no multisampling, one log line and drawing without it.
    static std::unique_ptr<CCES2Renderer> create(GLenum depthFormat, GLenum pixelFormat, bool multiSampling,
                                                 unsigned requestedSamples);
    ~CCES2Renderer();
    CCES2Renderer(const CCES2Renderer&) = delete;
    CCES2Renderer& operator=(const CCES2Renderer&) = delete;

    // (Re)allocates the buffers for the layer's pixel size; false when the frame buffer
    // is not complete afterwards.
    bool resizeFromLayer(const EAGLLayer& layer);
    CCSize backingSize() const;
    std::string description() const;

    bool makeCurrent();
    // Ends the frame (resolving a multisampled one): the colour buffer holds it until the
    // next one is drawn.
    void present();
    // The colour buffer as RGBA8, top row first.
    std::vector<unsigned char> readPixels() const;

    HeadlessGLContext* context() const { return m_context.get(); }
    GLuint defaultFrameBuffer() const { return m_defaultFramebuffer; }
    GLuint colorRenderBuffer() const { return m_colorRenderbuffer; }
    GLuint depthBuffer() const { return m_depthBuffer; }
    GLuint msaaFrameBuffer() const { return m_msaaFramebuffer; }
    GLuint msaaColorBuffer() const { return m_msaaColorbuffer; }
    bool multiSampling() const { return m_multiSampling; }
    unsigned samplesToUse() const { return m_samplesToUse; }
    GLenum depthFormat() const { return m_depthFormat; }
    GLenum pixelFormat() const { return m_pixelFormat; }
    unsigned presentCount() const { return m_presentCount; }

private:
    CCES2Renderer() = default;

    int m_backingWidth = 0;
    int m_backingHeight = 0;
    unsigned m_samplesToUse = 0;
    bool m_multiSampling = false;
    GLenum m_depthFormat = 0;
    GLenum m_pixelFormat = 0;
    GLuint m_defaultFramebuffer = 0;
    GLuint m_colorRenderbuffer = 0;
    GLuint m_depthBuffer = 0;
    GLuint m_msaaFramebuffer = 0;
    GLuint m_msaaColorbuffer = 0;
    std::unique_ptr<HeadlessGLContext> m_context;
    unsigned m_presentCount = 0;
};

// Reads the GL error; a set one is printed with the operation and line, never raised.
void checkGLError(const char* function, int line);

} // namespace engine
