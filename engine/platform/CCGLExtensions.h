#pragma once
// The OES entry points the engine uses beyond core OpenGL ES 2.0: vertex-array objects
// and buffer mapping. They are not part of the core library, so they are resolved
// through eglGetProcAddress on first use. A missing entry point makes its call a no-op
// (generation yields 0, mapping yields null), and the `has...` queries say so.

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace engine {

bool ccGLHasVertexArrayObjects();
void ccGLGenVertexArraysOES(GLsizei n, GLuint* arrays);
void ccGLBindVertexArrayOES(GLuint array);
void ccGLDeleteVertexArraysOES(GLsizei n, const GLuint* arrays);

bool ccGLHasMapBuffer();
void* ccGLMapBufferOES(GLenum target, GLenum access);
GLboolean ccGLUnmapBufferOES(GLenum target);

// Multisampled render buffers and their resolve into a single-sampled frame buffer. Drivers
// offer them in several ways; the first the current context reports is used: the Apple
// extension pair, OpenGL ES 3's core entry points, the ANGLE pair, the NV pair.
enum ccGLMultisamplePath {
    kCCGLMultisampleNone = 0,
    kCCGLMultisampleApple,
    kCCGLMultisampleCore,
    kCCGLMultisampleAngle,
    kCCGLMultisampleNV,
};
// The path a context with these version and extension strings offers.
ccGLMultisamplePath ccGLMultisamplePathFor(const char* version, const char* extensions);
// The current context's path, looked up once (a context must be current on the first call).
ccGLMultisamplePath ccGLCurrentMultisamplePath();
// GL_MAX_SAMPLES of the current context; 0 without multisampling.
GLint ccGLMaxSamples();
void ccGLRenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum internalFormat, GLsizei width,
                                        GLsizei height);
// Resolves the bound read frame buffer (GL_READ_FRAMEBUFFER) into the bound draw frame buffer
// (GL_DRAW_FRAMEBUFFER), both width x height pixels.
void ccGLResolveMultisampleFramebuffer(GLint width, GLint height);

// The binding points of a resolve; the same values in ES 3 and in every extension above.
constexpr GLenum kCCGLReadFramebuffer = 0x8CA8;
constexpr GLenum kCCGLDrawFramebuffer = 0x8CA9;

} // namespace engine
