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

} // namespace engine
