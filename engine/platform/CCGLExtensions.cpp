#include "engine/platform/CCGLExtensions.h"

#include <EGL/egl.h>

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

} // namespace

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
