#include "tests/support/GLCallCounter.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace testsupport {

namespace {

std::map<std::string, int>& counts()
{
    static std::map<std::string, int> c;
    return c;
}

template <typename Fn>
Fn real(const char* name)
{
    void* p = dlsym(RTLD_NEXT, name);
    if (!p) {
        std::fprintf(stderr, "GLCallCounter: no real %s\n", name);
        std::abort();
    }
    return reinterpret_cast<Fn>(p);
}

PFNGLBINDVERTEXARRAYOESPROC g_realBindVertexArray = nullptr;
PFNGLMAPBUFFEROESPROC g_realMapBuffer = nullptr;
bool g_mapBufferFails = false;

void GL_APIENTRY countingBindVertexArrayOES(GLuint array)
{
    ++counts()["glBindVertexArrayOES"];
    g_realBindVertexArray(array);
}

void* GL_APIENTRY countingMapBufferOES(GLenum target, GLenum access)
{
    ++counts()["glMapBufferOES"];
    return g_mapBufferFails ? nullptr : g_realMapBuffer(target, access);
}

} // namespace

void GLCallCounter::setMapBufferFails(bool fails)
{
    g_mapBufferFails = fails;
}

void GLCallCounter::reset()
{
    counts().clear();
}

int GLCallCounter::count(const std::string& glFunction)
{
    auto it = counts().find(glFunction);
    return it == counts().end() ? 0 : it->second;
}

} // namespace testsupport

#define COUNTED(ret, name, params, args)                                         \
    extern "C" ret GL_APIENTRY name params                                       \
    {                                                                            \
        using Fn = ret(GL_APIENTRY*) params;                                     \
        static Fn fn = testsupport::real<Fn>(#name);                             \
        ++testsupport::counts()[#name];                                          \
        return fn args;                                                          \
    }

COUNTED(void, glUseProgram, (GLuint program), (program))
COUNTED(void, glBlendFunc, (GLenum s, GLenum d), (s, d))
COUNTED(void, glBlendEquation, (GLenum mode), (mode))
COUNTED(void, glEnable, (GLenum cap), (cap))
COUNTED(void, glDisable, (GLenum cap), (cap))
COUNTED(void, glActiveTexture, (GLenum unit), (unit))
COUNTED(void, glBindTexture, (GLenum target, GLuint name), (target, name))
COUNTED(void, glEnableVertexAttribArray, (GLuint index), (index))
COUNTED(void, glDisableVertexAttribArray, (GLuint index), (index))
COUNTED(void, glUniform1i, (GLint loc, GLint v), (loc, v))
COUNTED(void, glUniform1f, (GLint loc, GLfloat v), (loc, v))
COUNTED(void, glUniform4f, (GLint loc, GLfloat x, GLfloat y, GLfloat z, GLfloat w), (loc, x, y, z, w))
COUNTED(void, glUniform4fv, (GLint loc, GLsizei n, const GLfloat* v), (loc, n, v))
COUNTED(void, glUniformMatrix4fv, (GLint loc, GLsizei n, GLboolean t, const GLfloat* v), (loc, n, t, v))
COUNTED(void, glDrawArrays, (GLenum mode, GLint first, GLsizei n), (mode, first, n))
COUNTED(void, glDrawElements, (GLenum mode, GLsizei n, GLenum type, const void* indices), (mode, n, type, indices))
COUNTED(void, glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage),
        (target, size, data, usage))

extern "C" __eglMustCastToProperFunctionPointerType EGLAPIENTRY eglGetProcAddress(const char* procname)
{
    using Fn = __eglMustCastToProperFunctionPointerType(EGLAPIENTRY*)(const char*);
    static Fn fn = testsupport::real<Fn>("eglGetProcAddress");
    auto p = fn(procname);
    if (p && std::strcmp(procname, "glBindVertexArrayOES") == 0) {
        testsupport::g_realBindVertexArray = reinterpret_cast<PFNGLBINDVERTEXARRAYOESPROC>(p);
        return reinterpret_cast<__eglMustCastToProperFunctionPointerType>(&testsupport::countingBindVertexArrayOES);
    }
    if (p && std::strcmp(procname, "glMapBufferOES") == 0) {
        testsupport::g_realMapBuffer = reinterpret_cast<PFNGLMAPBUFFEROESPROC>(p);
        return reinterpret_cast<__eglMustCastToProperFunctionPointerType>(&testsupport::countingMapBufferOES);
    }
    return p;
}
