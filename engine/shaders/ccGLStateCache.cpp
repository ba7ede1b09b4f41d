#include "engine/shaders/ccGLStateCache.h"

#include "engine/math/GL/matrix.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/CCGLExtensions.h"


namespace engine {

namespace {

// -1 (as an unsigned name) matches no real program or texture, and no real blend
// factor, so the first call after a reset always reaches GL.
constexpr GLuint kNone = static_cast<GLuint>(-1);

GLuint s_currentProgram = kNone;
GLuint s_boundTextures[kCCMaxActiveTexture] = {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
                                               kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
GLenum s_blendSource = kNone;
GLenum s_blendDest = kNone;
GLuint s_boundVAO = 0;
bool s_attribEnabled[3] = {false, false, false};

void applyBlendFunc(GLenum sfactor, GLenum dfactor)
{
    // (ONE, ZERO) is plain replacement; turning blending off is cheaper than blending.
    if (sfactor == GL_ONE && dfactor == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(sfactor, dfactor);
    }
}

} // namespace

void ccGLInvalidateStateCache()
{
    kmGLFreeAll();
    for (bool& e : s_attribEnabled)
        e = false;
    s_currentProgram = kNone;
    for (GLuint& t : s_boundTextures)
        t = kNone;
    s_blendSource = kNone;
    s_blendDest = kNone;
    s_boundVAO = 0;
}

void ccGLUseProgram(GLuint program)
{
    if (program != s_currentProgram) {
        s_currentProgram = program;
        glUseProgram(program);
    }
}

void ccGLDeleteProgram(GLuint program)
{
    if (program == s_currentProgram)
        s_currentProgram = kNone;
    glDeleteProgram(program);
}

void ccGLBlendFunc(GLenum sfactor, GLenum dfactor)
{
    if (sfactor == s_blendSource && dfactor == s_blendDest)
        return;
    s_blendSource = sfactor;
    s_blendDest = dfactor;
    applyBlendFunc(sfactor, dfactor);
}

void ccGLBlendResetToCache()
{
    glBlendEquation(GL_FUNC_ADD);
    applyBlendFunc(s_blendSource, s_blendDest);
}

void ccSetProjectionMatrixDirty() {}

void ccGLEnableVertexAttribs(unsigned int flags)
{
    // The remembered flags describe the default vertex-array state, so leave any bound
    // vertex-array object first.
    ccGLBindVAO(0);
    for (int i = 0; i < 3; ++i) {
        const bool enable = (flags & (1u << i)) != 0;
        if (enable != s_attribEnabled[i]) {
            if (enable)
                glEnableVertexAttribArray(static_cast<GLuint>(i));
            else
                glDisableVertexAttribArray(static_cast<GLuint>(i));
            s_attribEnabled[i] = enable;
        }
    }
}

void ccGLBindTexture2D(GLuint textureId)
{
    ccGLBindTexture2DN(0, textureId);
}

void ccGLBindTexture2DN(GLuint textureUnit, GLuint textureId)
{
    if (textureUnit >= static_cast<GLuint>(kCCMaxActiveTexture)) {
        assertFailed("textureUnit < kCCMaxActiveTexture", "ccGLBindTexture2DN", "engine/shaders/ccGLStateCache",
                     __LINE__);
    }
    if (s_boundTextures[textureUnit] != textureId) {
        s_boundTextures[textureUnit] = textureId;
        glActiveTexture(GL_TEXTURE0 + textureUnit);
        glBindTexture(GL_TEXTURE_2D, textureId);
    }
}

void ccGLDeleteTexture(GLuint textureId)
{
    if (s_boundTextures[0] == textureId)
        s_boundTextures[0] = kNone;
    glDeleteTextures(1, &textureId);
}

void ccGLBindVAO(GLuint vaoId)
{
    if (s_boundVAO != vaoId) {
        s_boundVAO = vaoId;
        ccGLBindVertexArrayOES(vaoId);
    }
}

void ccGLEnable(ccGLServerState /*flags*/) {}

} // namespace engine
