#include "engine/platform/CCGLExtensions.h"

#include <EGL/egl.h>

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

struct Procs {
    PFNGLGENVERTEXARRAYSOESPROC genVertexArrays = nullptr;
    PFNGLBINDVERTEXARRAYOESPROC bindVertexArray = nullptr;
    PFNGLDELETEVERTEXARRAYSOESPROC deleteVertexArrays = nullptr;
    PFNGLMAPBUFFEROESPROC mapBuffer = nullptr;
    PFNGLUNMAPBUFFEROESPROC unmapBuffer = nullptr;
};

template <typename T>
T resolve(const char* name)
{
    return reinterpret_cast<T>(eglGetProcAddress(name));
}

const Procs& procs()
{
    static const Procs p = [] {
        Procs r;
        r.genVertexArrays = resolve<PFNGLGENVERTEXARRAYSOESPROC>("glGenVertexArraysOES");
        r.bindVertexArray = resolve<PFNGLBINDVERTEXARRAYOESPROC>("glBindVertexArrayOES");
        r.deleteVertexArrays = resolve<PFNGLDELETEVERTEXARRAYSOESPROC>("glDeleteVertexArraysOES");
        r.mapBuffer = resolve<PFNGLMAPBUFFEROESPROC>("glMapBufferOES");
        r.unmapBuffer = resolve<PFNGLUNMAPBUFFEROESPROC>("glUnmapBufferOES");
        // A driver may hand out some of a set and not the rest; use a set only whole.
        if (!r.genVertexArrays || !r.bindVertexArray || !r.deleteVertexArrays)
            r.genVertexArrays = nullptr, r.bindVertexArray = nullptr, r.deleteVertexArrays = nullptr;
        if (!r.mapBuffer || !r.unmapBuffer)
            r.mapBuffer = nullptr, r.unmapBuffer = nullptr;
        return r;
    }();
    return p;
}

using MultisampleStorageFn = void(GL_APIENTRY*)(GLenum, GLsizei, GLenum, GLsizei, GLsizei);
using BlitFramebufferFn = void(GL_APIENTRY*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield,
                                             GLenum);
using ResolveFramebufferFn = void(GL_APIENTRY*)();

struct MultisampleProcs {
    ccGLMultisamplePath path = kCCGLMultisampleNone;
    MultisampleStorageFn storage = nullptr;
    BlitFramebufferFn blit = nullptr;          // core, ANGLE and NV resolve by a blit
    ResolveFramebufferFn resolveInOne = nullptr;  // the Apple extension resolves in one call
};

// Whether the space-separated list holds the name as a whole word.
bool ccGLExtensionListHas(const char* list, const char* name)
{
    if (!list)
        return false;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name)) {
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[length] == '\0' || at[length] == ' ';
        if (starts && ends)
            return true;
    }
    return false;
}

const MultisampleProcs& multisampleProcs()
{
    static const MultisampleProcs p = [] {
        MultisampleProcs r;
        r.path = ccGLMultisamplePathFor(reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                                        reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)));
        switch (r.path) {
        case kCCGLMultisampleApple:
            r.storage = resolve<MultisampleStorageFn>("glRenderbufferStorageMultisampleAPPLE");
            r.resolveInOne = resolve<ResolveFramebufferFn>("glResolveMultisampleFramebufferAPPLE");
            break;
        case kCCGLMultisampleCore:
            r.storage = resolve<MultisampleStorageFn>("glRenderbufferStorageMultisample");
            r.blit = resolve<BlitFramebufferFn>("glBlitFramebuffer");
            break;
        case kCCGLMultisampleAngle:
            r.storage = resolve<MultisampleStorageFn>("glRenderbufferStorageMultisampleANGLE");
            r.blit = resolve<BlitFramebufferFn>("glBlitFramebufferANGLE");
            break;
        case kCCGLMultisampleNV:
            r.storage = resolve<MultisampleStorageFn>("glRenderbufferStorageMultisampleNV");
            r.blit = resolve<BlitFramebufferFn>("glBlitFramebufferNV");
            break;
        case kCCGLMultisampleNone:
            break;
        }
        // A path is used only whole.
        if (!r.storage || (!r.blit && !r.resolveInOne))
            r = MultisampleProcs();
        return r;
    }();
    return p;
}

} // namespace

ccGLMultisamplePath ccGLMultisamplePathFor(const char* version, const char* extensions)
{
    if (ccGLExtensionListHas(extensions, "GL_APPLE_framebuffer_multisample"))
        return kCCGLMultisampleApple;
    int major = 0;
    if (version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3)
        return kCCGLMultisampleCore;
    if (ccGLExtensionListHas(extensions, "GL_ANGLE_framebuffer_multisample") &&
        ccGLExtensionListHas(extensions, "GL_ANGLE_framebuffer_blit"))
        return kCCGLMultisampleAngle;
    if (ccGLExtensionListHas(extensions, "GL_NV_framebuffer_multisample") &&
        ccGLExtensionListHas(extensions, "GL_NV_framebuffer_blit"))
        return kCCGLMultisampleNV;
    return kCCGLMultisampleNone;
}

ccGLMultisamplePath ccGLCurrentMultisamplePath()
{
    return multisampleProcs().path;
}

GLint ccGLMaxSamples()
{
    if (ccGLCurrentMultisamplePath() == kCCGLMultisampleNone)
        return 0;
    constexpr GLenum kMaxSamples = 0x8D57;  // GL_MAX_SAMPLES, and the extensions' own names for it
    GLint samples = 0;
    glGetIntegerv(kMaxSamples, &samples);
    if (glGetError() != GL_NO_ERROR)
        return 0;
    return samples;
}

void ccGLRenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum internalFormat, GLsizei width,
                                        GLsizei height)
{
    if (multisampleProcs().storage)
        multisampleProcs().storage(target, samples, internalFormat, width, height);
}

void ccGLResolveMultisampleFramebuffer(GLint width, GLint height)
{
    const MultisampleProcs& p = multisampleProcs();
    if (p.resolveInOne)
        p.resolveInOne();
    else if (p.blit)
        p.blit(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool ccGLHasVertexArrayObjects()
{
    return procs().bindVertexArray != nullptr;
}

void ccGLGenVertexArraysOES(GLsizei n, GLuint* arrays)
{
    if (procs().genVertexArrays) {
        procs().genVertexArrays(n, arrays);
    } else if (arrays && n > 0) {
        std::memset(arrays, 0, sizeof(GLuint) * static_cast<size_t>(n));
    }
}

void ccGLBindVertexArrayOES(GLuint array)
{
    if (procs().bindVertexArray)
        procs().bindVertexArray(array);
}

void ccGLDeleteVertexArraysOES(GLsizei n, const GLuint* arrays)
{
    if (procs().deleteVertexArrays)
        procs().deleteVertexArrays(n, arrays);
}

bool ccGLHasMapBuffer()
{
    return procs().mapBuffer != nullptr;
}

void* ccGLMapBufferOES(GLenum target, GLenum access)
{
    return procs().mapBuffer ? procs().mapBuffer(target, access) : nullptr;
}

GLboolean ccGLUnmapBufferOES(GLenum target)
{
    return procs().unmapBuffer ? procs().unmapBuffer(target) : GL_FALSE;
}

} // namespace engine
