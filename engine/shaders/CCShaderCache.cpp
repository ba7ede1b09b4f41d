#include "engine/shaders/CCShaderCache.h"

#include "engine/CCDictionary.h"
#include "engine/platform/CCCommon.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/shaders/ccShaders.h"

namespace engine {

namespace {

CCShaderCache* s_sharedShaderCache = nullptr;

enum AttributeSet {
    kPosition = 1,
    kColor = 2,
    kTexCoord = 4,
};

struct BuiltinProgram {
    const char* key;
    const char* const* vert;
    const char* const* frag;
    unsigned attributes;
    // The name the vertex stage gives its texture coordinates.
    const char* texCoordName;
};

const BuiltinProgram kBuiltins[] = {
    {kCCShader_PositionTextureColor, &ccPositionTextureColor_vert, &ccPositionTextureColor_frag,
     kPosition | kColor | kTexCoord, kCCAttributeNameTexCoord},
    {kCCShader_PositionTextureColorAlphaTest, &ccPositionTextureColor_vert, &ccPositionTextureColorAlphaTest_frag,
     kPosition | kColor | kTexCoord, kCCAttributeNameTexCoord},
    {kCCShader_PositionColor, &ccPositionColor_vert, &ccPositionColor_frag, kPosition | kColor,
     kCCAttributeNameTexCoord},
    {kCCShader_PositionTexture, &ccPositionTexture_vert, &ccPositionTexture_frag, kPosition | kTexCoord,
     kCCAttributeNameTexCoord},
    {kCCShader_PositionTexture_uColor, &ccPositionTexture_uColor_vert, &ccPositionTexture_uColor_frag,
     kPosition | kTexCoord, kCCAttributeNameTexCoord},
    {kCCShader_PositionTextureA8Color, &ccPositionTextureA8Color_vert, &ccPositionTextureA8Color_frag,
     kPosition | kColor | kTexCoord, kCCAttributeNameTexCoord},
    {kCCShader_Position_uColor, &ccPosition_uColor_vert, &ccPosition_uColor_frag, kPosition,
     kCCAttributeNameTexCoord},
    {kCCShader_PositionLengthTexureColor, &ccPositionColorLengthTexture_vert, &ccPositionColorLengthTexture_frag,
     kPosition | kColor | kTexCoord, "a_texcoord"},
    {kCCShader_ControlSwitch, &ccPositionTextureColor_vert, &ccControlSwitch_frag, kPosition | kColor | kTexCoord,
     kCCAttributeNameTexCoord},
};

void bindAttributes(CCGLProgram* p, unsigned attributes, const char* texCoordName)
{
    if (attributes & kPosition)
        p->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    if (attributes & kColor)
        p->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    if (attributes & kTexCoord)
        p->addAttribute(texCoordName, kCCVertexAttrib_TexCoords);
}

bool reportGLError(const char* function, int line)
{
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR)
        return false;
    logMessage("OpenGL error 0x%04X in %s %s %d", error, "engine/shaders/CCShaderCache", function, line);
    return true;
}

} // namespace

CCShaderCache* CCShaderCache::sharedShaderCache()
{
    if (!s_sharedShaderCache) {
        s_sharedShaderCache = new CCShaderCache();
        s_sharedShaderCache->loadDefaultShaders();
    }
    return s_sharedShaderCache;
}

void CCShaderCache::purgeSharedShaderCache()
{
    CC_SAFE_RELEASE_NULL(s_sharedShaderCache);
}

CCShaderCache::CCShaderCache() : m_pPrograms(new CCDictionary()) {}

CCShaderCache::~CCShaderCache()
{
    m_pPrograms->release();
}

CCGLProgram* CCShaderCache::programForKey(const char* key)
{
    if (!key)
        return nullptr;
    return static_cast<CCGLProgram*>(m_pPrograms->objectForKey(key));
}

void CCShaderCache::store(const char* key, CCGLProgram* program)
{
    m_pPrograms->setObjectForKey(program, key);
}

void CCShaderCache::loadDefaultShaders()
{
    for (const BuiltinProgram& b : kBuiltins) {
        auto* p = new CCGLProgram();
        // Nodes take these programs without checking for null, so a built-in that fails
        // (already logged by the program) is still stored; it draws nothing.
        if (p->initWithVertexShaderByteArray(*b.vert, *b.frag)) {
            bindAttributes(p, b.attributes, b.texCoordName);
            p->link();
            p->updateUniforms();
        }
        store(b.key, p);
        p->release();
    }
    loadSS5PlayerShader();
}

void CCShaderCache::loadSS5PlayerShader()
{
    // The screens' sprite-animation player checks for this program, so a failure
    // leaves its key absent instead of storing a program that cannot draw.
    auto* p = new CCGLProgram();
    bool ok = p->initWithVertexShaderByteArray(ccPositionTextureColor_vert, ccSS5Player_frag);
    if (ok) {
        bindAttributes(p, kPosition | kColor | kTexCoord, kCCAttributeNameTexCoord);
        ok = p->link();
        ok = !reportGLError("loadSS5PlayerShader", 371) && ok;
    }
    if (ok) {
        p->updateUniforms();
        ok = !reportGLError("loadSS5PlayerShader", 380);
    }
    if (ok)
        store(kCCShader_SS5Player, p);
    p->release();
}

} // namespace engine
