#include "engine/shaders/CCShaderCache.h"

#include "engine/shaders/ccGLStateCache.h"

#include "tests/support/GLTestSupport.h"

#include <string>
#include <vector>

using namespace engine;
using testsupport::pixelNear;
using testsupport::readPixel;
using testsupport::RGBA;

namespace {

class ShaderCacheTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        ccGLInvalidateStateCache();
    }
    void TearDown() override
    {
        CCShaderCache::purgeSharedShaderCache();
        ccGLInvalidateStateCache();
        GLTest::TearDown();
    }
};

struct Expected {
    const char* key;
    std::vector<std::pair<const char*, GLint>> attributes;
};

} // namespace

TEST_F(ShaderCacheTest, EveryBuiltinProgramLinksWithTheFixedAttributeIndices)
{
    const Expected all[] = {
        {"ShaderPositionTextureColor", {{"a_position", 0}, {"a_color", 1}, {"a_texCoord", 2}}},
        {"ShaderPositionTextureColorAlphaTest", {{"a_position", 0}, {"a_color", 1}, {"a_texCoord", 2}}},
        {"ShaderPositionColor", {{"a_position", 0}, {"a_color", 1}}},
        {"ShaderPositionTexture", {{"a_position", 0}, {"a_texCoord", 2}}},
        {"ShaderPositionTexture_uColor", {{"a_position", 0}, {"a_texCoord", 2}}},
        {"ShaderPositionTextureA8Color", {{"a_position", 0}, {"a_color", 1}, {"a_texCoord", 2}}},
        {"ShaderPosition_uColor", {{"a_position", 0}}},
        {"ShaderPositionLengthTextureColor", {{"a_position", 0}, {"a_color", 1}, {"a_texcoord", 2}}},
        {"Shader_ControlSwitch", {{"a_position", 0}, {"a_color", 1}, {"a_texCoord", 2}}},
        {"ShaderSS5Player", {{"a_position", 0}, {"a_color", 1}, {"a_texCoord", 2}}},
    };
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    for (const Expected& e : all) {
        SCOPED_TRACE(e.key);
        CCGLProgram* p = cache->programForKey(e.key);
        ASSERT_NE(p, nullptr);
        GLint linked = GL_FALSE;
        glGetProgramiv(p->getProgram(), GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE);
        for (const auto& a : e.attributes)
            EXPECT_EQ(glGetAttribLocation(p->getProgram(), a.first), a.second) << a.first;
        EXPECT_NE(p->getUniformLocation(kCCUniformMVPMatrix), -1);
    }
    EXPECT_EQ(cache->programForKey("NoSuchProgram"), nullptr);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ShaderCacheTest, PurgeForgetsTheInstance)
{
    CCShaderCache* first = CCShaderCache::sharedShaderCache();
    EXPECT_EQ(CCShaderCache::sharedShaderCache(), first);
    CCShaderCache::purgeSharedShaderCache();
    CCShaderCache* second = CCShaderCache::sharedShaderCache();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->programForKey("ShaderPositionColor"), nullptr);
}

namespace {

// Draws a full-viewport quad with the sprite-animation player's program over a 1x1
// texture, with blending off so the fragment colour is what lands in the framebuffer.
RGBA drawSS5(const RGBA& texel, const float vertexColor[4], int selector, float alpha, int premultiplied)
{
    CCGLProgram* p = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_SS5Player);
    if (!p)
        return RGBA{};
    GLuint tex = 0;
    glGenTextures(1, &tex);
    ccGLBindTexture2D(tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &texel);

    p->use();
    const GLfloat identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    p->setUniformLocationWithMatrix4fv(p->getUniformLocation(kCCUniformMVPMatrix), identity, 1);
    const GLuint prog = p->getProgram();
    p->setUniformLocationWith1i(glGetUniformLocation(prog, "u_texture"), 0);
    p->setUniformLocationWith1i(glGetUniformLocation(prog, "u_selector"), selector);
    p->setUniformLocationWith1f(glGetUniformLocation(prog, "u_alpha"), alpha);
    p->setUniformLocationWith1i(glGetUniformLocation(prog, "u_hasPremultipliedAlpha"), premultiplied);
    ccGLBlendFunc(GL_ONE, GL_ZERO);

    const GLfloat pos[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    const GLfloat uv[] = {0, 0, 1, 0, 0, 1, 1, 1};
    GLfloat colors[16];
    for (int v = 0; v < 4; ++v)
        for (int c = 0; c < 4; ++c)
            colors[v * 4 + c] = vertexColor[c];
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, pos);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_FLOAT, GL_FALSE, 0, colors);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, uv);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    const RGBA out = readPixel(32, 32);
    ccGLDeleteTexture(tex);
    return out;
}

} // namespace

TEST_F(ShaderCacheTest, SS5PlayerSelectorsMixMultiplySubtractAndAdd)
{
    const RGBA texel{102, 102, 102, 255};          // 0.4 grey, opaque
    const float vertex[4] = {0.2f, 0.4f, 0.0f, 0.5f}; // weighted by its alpha: (0.1, 0.2, 0)
    struct Case {
        int selector;
        RGBA expected;
    } cases[] = {
        {-1, {77, 102, 51, 255}}, // mix: 0.4 * 0.5 + weighted
        {0, {77, 102, 51, 255}},
        {1, {61, 71, 51, 255}},   // multiply: 0.4 * 0.5 + 0.4 * weighted
        {3, {77, 51, 102, 255}},  // subtract
        {2, {128, 153, 102, 255}}, // add
        {7, {128, 153, 102, 255}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(pixelNear(drawSS5(texel, vertex, c.selector, 1.0f, 1), c.expected, 2)) << "selector " << c.selector;
}

TEST_F(ShaderCacheTest, SS5PlayerLeavesThePixelAloneWhenTheVertexAlphaIsZero)
{
    const RGBA texel{200, 100, 50, 255};
    const float vertex[4] = {1.0f, 1.0f, 1.0f, 0.0f};
    for (int selector : {0, 1, 2, 3})
        EXPECT_TRUE(pixelNear(drawSS5(texel, vertex, selector, 1.0f, 1), texel, 1)) << "selector " << selector;
}

TEST_F(ShaderCacheTest, SS5PlayerAlphaScalesOnlyAlphaForPremultipliedTextures)
{
    const RGBA texel{200, 100, 50, 255};
    const float vertex[4] = {0, 0, 0, 0};
    EXPECT_TRUE(pixelNear(drawSS5(texel, vertex, 0, 0.5f, 1), RGBA{200, 100, 50, 128}, 1));
    EXPECT_TRUE(pixelNear(drawSS5(texel, vertex, 0, 0.5f, 0), RGBA{100, 50, 25, 128}, 1));
}
