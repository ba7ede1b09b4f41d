#include "engine/CCConfiguration.h"

#include <GLES2/gl2.h>

#include "engine/CCBool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDouble.h"
#include "engine/CCInteger.h"
#include "engine/CCPrettyPrinter.h"
#include "engine/CCString.h"
#include "engine/EngineVersion.h"
#include "engine/platform/CCCommon.h"

namespace engine {

namespace {

CCConfiguration* g_sharedConfiguration = nullptr;

// The multisample limit of the APPLE framebuffer extension; the enum is the same as core
// GL_MAX_SAMPLES.
constexpr GLenum kMaxSamplesApple = 0x8D57;

std::string glString(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

int glInteger(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace

CCConfiguration* CCConfiguration::sharedConfiguration()
{
    if (g_sharedConfiguration == nullptr) {
        g_sharedConfiguration = new CCConfiguration();
        g_sharedConfiguration->init();
    }
    return g_sharedConfiguration;
}

void CCConfiguration::purgeConfiguration()
{
    CC_SAFE_RELEASE_NULL(g_sharedConfiguration);
}

CCConfiguration::~CCConfiguration()
{
    CC_SAFE_RELEASE(m_pValueDict);
}

bool CCConfiguration::init()
{
    CC_SAFE_RELEASE(m_pValueDict);
    m_pValueDict = new CCDictionary();
    m_pValueDict->setObjectForKey(CCString::create(engineVersion()), "engine.version");
    m_pValueDict->setObjectForKey(CCBool::create(false), "engine.compiled_with_profiler");
    m_pValueDict->setObjectForKey(CCBool::create(true), "engine.compiled_with_gl_state_cache");
    return true;
}

void CCConfiguration::gatherGPUInfo()
{
    m_pValueDict->setObjectForKey(CCString::create(glString(GL_VENDOR)), "gl.vendor");
    m_pValueDict->setObjectForKey(CCString::create(glString(GL_RENDERER)), "gl.renderer");
    m_pValueDict->setObjectForKey(CCString::create(glString(GL_VERSION)), "gl.version");

    m_sGlExtensions = glString(GL_EXTENSIONS);
    m_bGathered = true;

    m_nMaxTextureSize = glInteger(GL_MAX_TEXTURE_SIZE);
    m_pValueDict->setObjectForKey(CCInteger::create(m_nMaxTextureSize), "gl.max_texture_size");

    m_nMaxTextureUnits = glInteger(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS);
    m_pValueDict->setObjectForKey(CCInteger::create(m_nMaxTextureUnits), "gl.max_texture_units");

    // A driver without the multisample extension rejects the enum; that means no multisampling,
    // and the error it raised is ours to clear.
    m_nMaxSamplesAllowed = glInteger(kMaxSamplesApple);
    if (glGetError() != GL_NO_ERROR) m_nMaxSamplesAllowed = 0;
    m_pValueDict->setObjectForKey(CCInteger::create(m_nMaxSamplesAllowed), "gl.max_samples_allowed");

    m_bSupportsPVRTC = checkForGLExtension("GL_IMG_texture_compression_pvrtc");
    m_pValueDict->setObjectForKey(CCBool::create(m_bSupportsPVRTC), "gl.supports_PVRTC");

    m_bSupportsNPOT = true;
    m_pValueDict->setObjectForKey(CCBool::create(m_bSupportsNPOT), "gl.supports_NPOT");

    // A prefix on purpose: it also matches the driver's "..._BGRA8888" name.
    m_bSupportsBGRA8888 = checkForGLExtension("GL_IMG_texture_format_BGRA888");
    m_pValueDict->setObjectForKey(CCBool::create(m_bSupportsBGRA8888), "gl.supports_BGRA8888");

    m_bSupportsDiscardFramebuffer = checkForGLExtension("GL_EXT_discard_framebuffer");
    m_pValueDict->setObjectForKey(CCBool::create(m_bSupportsDiscardFramebuffer), "gl.supports_discard_framebuffer");

    m_bSupportsShareableVAO = checkForGLExtension("vertex_array_object");
    m_pValueDict->setObjectForKey(CCBool::create(m_bSupportsShareableVAO), "gl.supports_vertex_array_object");
}

bool CCConfiguration::checkForGLExtension(const std::string& searchName) const
{
    return m_bGathered && m_sGlExtensions.find(searchName) != std::string::npos;
}

void CCConfiguration::dumpInfo() const
{
    CCPrettyPrinter visitor(0);
    m_pValueDict->acceptVisitor(visitor);
    logMessage("%s", visitor.getResult().c_str());
}

const char* CCConfiguration::getCString(const char* key, const char* default_value) const
{
    if (key == nullptr || m_pValueDict == nullptr) return default_value;
    if (auto* str = dynamic_cast<CCString*>(m_pValueDict->objectForKey(key))) return str->getCString();
    return default_value;
}

bool CCConfiguration::getBool(const char* key, bool default_value) const
{
    if (key == nullptr || m_pValueDict == nullptr) return default_value;
    CCObject* value = m_pValueDict->objectForKey(key);
    if (auto* boolValue = dynamic_cast<CCBool*>(value)) return boolValue->getValue();
    if (auto* str = dynamic_cast<CCString*>(value)) return str->boolValue();
    return default_value;
}

double CCConfiguration::getNumber(const char* key, double default_value) const
{
    if (key == nullptr || m_pValueDict == nullptr) return default_value;
    CCObject* value = m_pValueDict->objectForKey(key);
    if (auto* doubleValue = dynamic_cast<CCDouble*>(value)) return doubleValue->getValue();
    if (auto* intValue = dynamic_cast<CCInteger*>(value)) return intValue->getValue();
    if (auto* str = dynamic_cast<CCString*>(value)) return str->doubleValue();
    return default_value;
}

} // namespace engine
