#include "engine/shaders/ccGLStateCache.h"

#include "tests/support/GLCallCounter.h"
#include "tests/support/GLTestSupport.h"

#include <GLES2/gl2ext.h>

using namespace engine;
using testsupport::GLCallCounter;

namespace {

// Each test has a fresh context, so the process-wide cache starts over with it.
class StateCacheTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        ccGLInvalidateStateCache();
        GLCallCounter::reset();
    }
    void TearDown() override
    {
        ccGLInvalidateStateCache();
        GLTest::TearDown();
    }

    static GLint blendFactor(GLenum which)
    {
        GLint v = -1;
        glGetIntegerv(which, &v);
        return v;
    }
    static int blendCalls()
    {
        return GLCallCounter::count("glEnable") + GLCallCounter::count("glDisable") +
               GLCallCounter::count("glBlendFunc");
    }
};

GLuint makeProgram()
{
    return glCreateProgram();
}

} // namespace

TEST_F(StateCacheTest, BlendOneZeroDisablesBlendingAndRepeatsCostNothing)
{
    glEnable(GL_BLEND);
    GLCallCounter::reset();

    ccGLBlendFunc(GL_ONE, GL_ZERO);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(GLCallCounter::count("glBlendFunc"), 0) << "the replace pair is not handed to glBlendFunc";

    GLCallCounter::reset();
    ccGLBlendFunc(GL_ONE, GL_ZERO);
    EXPECT_EQ(blendCalls(), 0);

    ccGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(GLCallCounter::count("glBlendFunc"), 1);
    EXPECT_EQ(blendFactor(GL_BLEND_SRC_RGB), GL_SRC_ALPHA);
    EXPECT_EQ(blendFactor(GL_BLEND_DST_RGB), GL_ONE_MINUS_SRC_ALPHA);

    GLCallCounter::reset();
    ccGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(blendCalls(), 0);
}

TEST_F(StateCacheTest, BlendResetReappliesTheRememberedPair)
{
    ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Someone changed GL behind the cache's back.
    glBlendEquation(GL_FUNC_SUBTRACT);
    glBlendFunc(GL_ZERO, GL_ONE);
    glDisable(GL_BLEND);

    ccGLBlendResetToCache();
    GLint equation = 0;
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &equation);
    EXPECT_EQ(equation, GL_FUNC_ADD);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(blendFactor(GL_BLEND_SRC_RGB), GL_ONE);
    EXPECT_EQ(blendFactor(GL_BLEND_DST_RGB), GL_ONE_MINUS_SRC_ALPHA);
}

TEST_F(StateCacheTest, UseProgramSkipsTheCurrentOneUntilItIsDeleted)
{
    const GLuint a = makeProgram();
    const GLuint b = makeProgram();

    ccGLUseProgram(a);
    ccGLUseProgram(a);
    EXPECT_EQ(GLCallCounter::count("glUseProgram"), 1);

    ccGLDeleteProgram(a);
    ccGLUseProgram(b);
    EXPECT_EQ(GLCallCounter::count("glUseProgram"), 2);

    // Deleting a program that is not current leaves the current one remembered.
    const GLuint c = makeProgram();
    ccGLDeleteProgram(c);
    ccGLUseProgram(b);
    EXPECT_EQ(GLCallCounter::count("glUseProgram"), 2);
    ccGLDeleteProgram(b);
}

TEST_F(StateCacheTest, TextureBindsAreRememberedPerUnit)
{
    GLuint tex[2];
    glGenTextures(2, tex);

    ccGLBindTexture2D(tex[0]);
    ccGLBindTexture2DN(0, tex[0]);
    EXPECT_EQ(GLCallCounter::count("glBindTexture"), 1);

    ccGLBindTexture2DN(1, tex[0]);
    EXPECT_EQ(GLCallCounter::count("glBindTexture"), 2) << "another unit is another binding";
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE1);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), tex[0]);

    // Only unit 0's entry is compared on delete: unit 1 still remembers tex[0].
    ccGLDeleteTexture(tex[0]);
    GLCallCounter::reset();
    ccGLBindTexture2DN(1, tex[0]);
    EXPECT_EQ(GLCallCounter::count("glBindTexture"), 0);
    ccGLBindTexture2DN(0, tex[0]);
    EXPECT_EQ(GLCallCounter::count("glBindTexture"), 1) << "unit 0 forgot the deleted texture";

    glDeleteTextures(1, &tex[1]);
}

TEST_F(StateCacheTest, VertexAttribsToggleOnlyWhatChanges)
{
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    EXPECT_EQ(GLCallCounter::count("glEnableVertexAttribArray"), 3);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    EXPECT_EQ(GLCallCounter::count("glEnableVertexAttribArray"), 3);

    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    EXPECT_EQ(GLCallCounter::count("glDisableVertexAttribArray"), 2);
    EXPECT_EQ(GLCallCounter::count("glEnableVertexAttribArray"), 3);

    const bool expected[3] = {true, false, false};
    for (GLuint i = 0; i < 3; ++i) {
        GLint enabled = -1;
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        EXPECT_EQ(enabled != 0, expected[i]) << "attribute " << i;
    }
}

TEST_F(StateCacheTest, VertexArrayObjectBindsAreRememberedAndAttribsLeaveIt)
{
    GLuint vao = 0;
    auto gen = reinterpret_cast<PFNGLGENVERTEXARRAYSOESPROC>(eglGetProcAddress("glGenVertexArraysOES"));
    ASSERT_NE(gen, nullptr);
    gen(1, &vao);

    ccGLBindVAO(vao);
    ccGLBindVAO(vao);
    EXPECT_EQ(GLCallCounter::count("glBindVertexArrayOES"), 1);
    GLint bound = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING_OES, &bound);
    EXPECT_EQ(GLuint(bound), vao);

    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING_OES, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(GLCallCounter::count("glBindVertexArrayOES"), 2);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    EXPECT_EQ(GLCallCounter::count("glBindVertexArrayOES"), 2) << "nothing bound, nothing to leave";
}

TEST_F(StateCacheTest, InvalidateMakesEveryNextCallReachGL)
{
    const GLuint program = makeProgram();
    GLuint tex = 0;
    glGenTextures(1, &tex);
    ccGLUseProgram(program);
    ccGLBindTexture2D(tex);
    ccGLBlendFunc(GL_SRC_ALPHA, GL_ONE);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);

    ccGLInvalidateStateCache();
    GLCallCounter::reset();
    ccGLUseProgram(program);
    ccGLBindTexture2D(tex);
    ccGLBlendFunc(GL_SRC_ALPHA, GL_ONE);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    EXPECT_EQ(GLCallCounter::count("glUseProgram"), 1);
    EXPECT_EQ(GLCallCounter::count("glBindTexture"), 1);
    EXPECT_EQ(GLCallCounter::count("glBlendFunc"), 1);
    EXPECT_EQ(GLCallCounter::count("glEnableVertexAttribArray"), 1);

    ccGLDeleteTexture(tex);
    ccGLDeleteProgram(program);
}

TEST(StateCacheDeathTest, ATextureUnitPastTheLastIsAProgrammingError)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The unit is checked before any GL call, so no context is needed.
    EXPECT_DEATH(ccGLBindTexture2DN(static_cast<GLuint>(kCCMaxActiveTexture), 0),
                 "Engine: Assertion failed: \\(textureUnit < kCCMaxActiveTexture\\), function ccGLBindTexture2DN, "
                 "file engine/shaders/ccGLStateCache");
}
