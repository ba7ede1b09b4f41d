#include "engine/shaders/CCGLProgram.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "platform/ResourceRoot.h"
#include "engine/math/GL/matrix.h"

#include "engine/shaders/ccGLStateCache.h"
#include "engine/shaders/ccShaders.h"

#include "tests/support/GLCallCounter.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <memory>

using namespace engine;
using testsupport::GLCallCounter;

namespace {

class GLProgramTest : public testsupport::GLTest {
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

    static std::unique_ptr<CCGLProgram> linked(const char* vert, const char* frag)
    {
        auto p = std::make_unique<CCGLProgram>();
        if (!p->initWithVertexShaderByteArray(vert, frag))
            return nullptr;
        p->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
        p->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
        p->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
        if (!p->link())
            return nullptr;
        p->updateUniforms();
        return p;
    }
};

const char* const kClockFrag = R"(
precision lowp float;
void main() { gl_FragColor = CC_Time + CC_SinTime + CC_CosTime + CC_Random01; }
)";

} // namespace

TEST_F(GLProgramTest, AShaderThatDoesNotCompileAnswersFalseWithItsLog)
{
    CCGLProgram vertexBroken;
    EXPECT_FALSE(vertexBroken.initWithVertexShaderByteArray("void main() { this is not glsl; }",
                                                            ccPositionColor_frag));
    EXPECT_FALSE(vertexBroken.vertexShaderLog().empty());

    CCGLProgram fragmentBroken;
    EXPECT_FALSE(fragmentBroken.initWithVertexShaderByteArray(ccPositionColor_vert, "void main() { oops }"));
    EXPECT_FALSE(fragmentBroken.fragmentShaderLog().empty());
}

TEST_F(GLProgramTest, LinkReportsTheRealLinkStatus)
{
    // The fragment stage reads a varying that the vertex stage never declares.
    const char* frag = "varying vec4 v_missing;\nvoid main() { gl_FragColor = v_missing; }\n";
    CCGLProgram program;
    ASSERT_TRUE(program.initWithVertexShaderByteArray(ccPosition_uColor_vert, frag));
    EXPECT_FALSE(program.link());

    CCGLProgram good;
    ASSERT_TRUE(good.initWithVertexShaderByteArray(ccPositionColor_vert, ccPositionColor_frag));
    good.addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    good.addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    EXPECT_TRUE(good.link());
    EXPECT_EQ(glGetAttribLocation(good.getProgram(), kCCAttributeNameColor), kCCVertexAttrib_Color);
}

TEST_F(GLProgramTest, UpdateUniformsFindsBuiltinsAndPointsTheSamplerAtUnitZero)
{
    auto p = linked(ccPositionTextureColor_vert, ccPositionTextureColor_frag);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->getUniformLocation(kCCUniformMVPMatrix), -1);
    EXPECT_NE(p->getUniformLocation(kCCUniformSampler), -1);
    EXPECT_EQ(p->getUniformLocation(kCCUniformTime), -1);
    EXPECT_FALSE(p->usesTime());

    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(GLuint(current), p->getProgram());
    GLint unit = -1;
    glGetUniformiv(p->getProgram(), p->getUniformLocation(kCCUniformSampler), &unit);
    EXPECT_EQ(unit, 0);
}

TEST_F(GLProgramTest, UniformCacheSkipsUnchangedValues)
{
    auto p = linked(ccPosition_uColor_vert, ccPosition_uColor_frag);
    ASSERT_NE(p, nullptr);
    const GLint color = glGetUniformLocation(p->getProgram(), "u_color");
    const GLint size = glGetUniformLocation(p->getProgram(), "u_pointSize");
    const GLint mvp = p->getUniformLocation(kCCUniformMVPMatrix);
    ASSERT_NE(color, -1);
    GLCallCounter::reset();

    p->setUniformLocationWith4f(color, 1, 0, 0, 1);
    p->setUniformLocationWith4f(color, 1, 0, 0, 1);
    EXPECT_EQ(GLCallCounter::count("glUniform4f"), 1);
    p->setUniformLocationWith4f(color, 0, 1, 0, 1);
    EXPECT_EQ(GLCallCounter::count("glUniform4f"), 2);
    GLfloat read[4] = {};
    glGetUniformfv(p->getProgram(), color, read);
    EXPECT_EQ(read[1], 1.0f);

    p->setUniformLocationWith4f(-1, 1, 2, 3, 4);
    p->setUniformLocationWith1f(-1, 1);
    EXPECT_EQ(GLCallCounter::count("glUniform4f"), 2) << "location -1 uploads nothing";
    EXPECT_EQ(GLCallCounter::count("glUniform1f"), 0);

    p->setUniformLocationWith1f(size, 3.0f);
    p->setUniformLocationWith1f(size, 3.0f);
    EXPECT_EQ(GLCallCounter::count("glUniform1f"), 1);

    GLfloat m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    p->setUniformLocationWithMatrix4fv(mvp, m, 1);
    p->setUniformLocationWithMatrix4fv(mvp, m, 1);
    m[12] = 0.5f; // a change in the last bytes is still a change
    p->setUniformLocationWithMatrix4fv(mvp, m, 1);
    EXPECT_EQ(GLCallCounter::count("glUniformMatrix4fv"), 2);
}

TEST_F(GLProgramTest, ClockUniformsFollowTheDirectorsTime)
{
    auto p = linked(ccPosition_uColor_vert, kClockFrag);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->usesTime());
    // Two frames of one second each.
    CCDirector* director = CCDirector::sharedDirector();
    director->setAnimationInterval(1.0);
    director->drawScene();
    director->drawScene();
    ASSERT_EQ(director->getTotalFrames(), 2u);
    p->use();
    p->setUniformsForBuiltins();

    struct Case {
        int slot;
        float expected[4];
    } cases[] = {
        {kCCUniformTime, {0.2f, 2.0f, 4.0f, 8.0f}},
        {kCCUniformSinTime, {0.25f, 0.5f, 1.0f, std::sin(2.0f)}},
        {kCCUniformCosTime, {0.25f, 0.5f, 1.0f, std::cos(2.0f)}},
    };
    for (const Case& c : cases) {
        GLfloat v[4] = {};
        glGetUniformfv(p->getProgram(), p->getUniformLocation(c.slot), v);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(v[i], c.expected[i]) << "slot " << c.slot << " component " << i;
    }

    GLfloat r[4] = {-1, -1, -1, -1};
    glGetUniformfv(p->getProgram(), p->getUniformLocation(kCCUniformRandom01), r);
    for (float x : r) {
        EXPECT_GE(x, 0.0f);
        EXPECT_LE(x, 1.0f);
    }

    // Same time again: the clocks are not uploaded a second time.
    GLCallCounter::reset();
    p->setUniformsForBuiltins();
    EXPECT_EQ(GLCallCounter::count("glUniform4f"), 1) << "only the random vector changes";

    p.reset();
    director->purgeDirector();
}

TEST_F(GLProgramTest, BuiltinMatricesComeFromTheStacksAndAreUploadedOnlyWhenChanged)
{
    auto p = linked(ccPositionTextureColor_vert, ccPositionTextureColor_frag);
    ASSERT_NE(p, nullptr);
    kmMat4 projection;
    kmMat4OrthographicProjection(&projection, 0, 64, 0, 64, -1, 1);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadMatrix(&projection);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
    kmGLTranslatef(10, 20, 0);

    GLCallCounter::reset();
    p->setUniformsForBuiltins();
    p->setUniformsForBuiltins();
    EXPECT_EQ(GLCallCounter::count("glUniformMatrix4fv"), 1) << "only the MVP slot is used by this program";

    kmMat4 expected;
    kmMat4 mv;
    kmGLGetMatrix(KM_GL_MODELVIEW, &mv);
    kmMat4Multiply(&expected, &projection, &mv);
    GLfloat mvp[16] = {};
    glGetUniformfv(p->getProgram(), p->getUniformLocation(kCCUniformMVPMatrix), mvp);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(mvp[i], expected.mat[i]) << "element " << i;

    kmGLTranslatef(1, 0, 0);
    p->setUniformsForBuiltins();
    EXPECT_EQ(GLCallCounter::count("glUniformMatrix4fv"), 2);
}

TEST_F(GLProgramTest, ShaderFilesResolveThroughTheResourceRoot)
{
    testsupport::TempDir res;
    platform::setResourceRoot(res.path());
    CCFileUtils::purgeFileUtils();
    CCPoolManager::sharedPoolManager()->push();
    res.write("tint.vsh", std::string(ccPositionColor_vert));
    res.write("tint.fsh", std::string("precision lowp float;\nuniform vec4 u_tint;\n"
                                      "void main() { gl_FragColor = u_tint; }\n"));

    CCGLProgram fromFiles;
    ASSERT_TRUE(fromFiles.initWithVertexShaderFilename("tint.vsh", "tint.fsh"));
    fromFiles.addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    fromFiles.addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    ASSERT_TRUE(fromFiles.link());
    // The uniform exists only in the file's source.
    EXPECT_NE(glGetUniformLocation(fromFiles.getProgram(), "u_tint"), -1);

    for (auto names : {std::pair{"missing.vsh", "tint.fsh"}, std::pair{"tint.vsh", "missing.fsh"}}) {
        CCGLProgram broken;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(broken.initWithVertexShaderFilename(names.first, names.second));
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("missing."), std::string::npos) << log;
    }

    CCPoolManager::sharedPoolManager()->pop();
    CCFileUtils::purgeFileUtils();
    platform::setResourceRoot("");
}
