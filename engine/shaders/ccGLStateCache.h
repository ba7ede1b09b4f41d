#pragma once
// Process-wide memory of the GL bindings the engine makes, so that repeated binds of the
// same program, texture, blend function, vertex-array object or attribute set cost no GL
// call. Every engine call that binds one of these goes through here, which keeps the
// remembered values equal to GL's. Main thread (the GL context's thread) only.

#include <GLES2/gl2.h>

namespace engine {

// Attribute indices shared by every program, and their flags for ccGLEnableVertexAttribs.
enum {
    kCCVertexAttrib_Position = 0,
    kCCVertexAttrib_Color = 1,
    kCCVertexAttrib_TexCoords = 2,
};
enum {
    kCCVertexAttribFlag_None = 0,
    kCCVertexAttribFlag_Position = 1 << 0,
    kCCVertexAttribFlag_Color = 1 << 1,
    kCCVertexAttribFlag_TexCoords = 1 << 2,
    kCCVertexAttribFlag_PosColorTex = kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color |
                                      kCCVertexAttribFlag_TexCoords,
};

// Server-state flags handed to ccGLEnable; no state is switched through it.
typedef int ccGLServerState;

constexpr int kCCMaxActiveTexture = 16;

void ccGLInvalidateStateCache();
void ccGLUseProgram(GLuint program);
void ccGLDeleteProgram(GLuint program);
void ccGLBlendFunc(GLenum sfactor, GLenum dfactor);
void ccGLBlendResetToCache();
void ccSetProjectionMatrixDirty();
void ccGLEnableVertexAttribs(unsigned int flags);
void ccGLBindTexture2D(GLuint textureId);
void ccGLBindTexture2DN(GLuint textureUnit, GLuint textureId);
void ccGLDeleteTexture(GLuint textureId);
void ccGLBindVAO(GLuint vaoId);
void ccGLEnable(ccGLServerState flags);

} // namespace engine
