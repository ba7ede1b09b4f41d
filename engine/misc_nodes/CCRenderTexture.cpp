#include "engine/misc_nodes/CCRenderTexture.h"

#include "engine/CCArray.h"
#include "engine/CCConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/math/GL/matrix.h"
#include "engine/math/mat4.h"
#include "engine/platform/CCCommon.h"
#include "engine/sprite_nodes/CCSprite.h"

#include <GLES2/gl2ext.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace engine {

namespace {

unsigned int nextPowerOfTwo(unsigned int x)
{
    unsigned int p = 1;
    while (p < x && p < 0x80000000u)
        p <<= 1;
    return p;
}

bool hasQcomExtension()
{
    return CCConfiguration::sharedConfiguration()->checkForGLExtension("GL_QCOM");
}

} // namespace

CCRenderTexture::CCRenderTexture() = default;

CCRenderTexture::~CCRenderTexture()
{
    CC_SAFE_RELEASE(m_pSprite);
    CC_SAFE_RELEASE(m_pTextureCopy);
    if (m_uFBO)
        glDeleteFramebuffers(1, &m_uFBO);
    if (m_uDepthRenderBufffer)
        glDeleteRenderbuffers(1, &m_uDepthRenderBufffer);
    CC_SAFE_RELEASE(m_pUITextureImage);
}

CCRenderTexture* CCRenderTexture::create(int width, int height)
{
    return create(width, height, RGBA8888, 0);
}

CCRenderTexture* CCRenderTexture::create(int width, int height, CCTexture2DPixelFormat format)
{
    return create(width, height, format, 0);
}

CCRenderTexture* CCRenderTexture::create(int width, int height, CCTexture2DPixelFormat format,
                                         GLuint depthStencilFormat)
{
    auto* node = new (std::nothrow) CCRenderTexture();
    if (node && node->initWithWidthAndHeight(width, height, format, depthStencilFormat)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

void CCRenderTexture::setSprite(CCSprite* sprite)
{
    CC_SAFE_RELEASE(m_pSprite);
    m_pSprite = sprite;
    CC_SAFE_RETAIN(m_pSprite);
}

bool CCRenderTexture::initWithWidthAndHeight(int width, int height, CCTexture2DPixelFormat format,
                                             GLuint depthStencilFormat)
{
    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    const int w = static_cast<int>(static_cast<float>(width) * scale);
    const int h = static_cast<int>(static_cast<float>(height) * scale);
    if (w <= 0 || h <= 0)
        return false;

    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_nOldFBO);

    unsigned int powW = static_cast<unsigned int>(w);
    unsigned int powH = static_cast<unsigned int>(h);
    if (!CCConfiguration::sharedConfiguration()->supportsNPOT()) {
        powW = nextPowerOfTwo(powW);
        powH = nextPowerOfTwo(powH);
    }

    void* zeroes = std::calloc(static_cast<size_t>(powW) * powH, 4);
    if (!zeroes)
        return false;

    m_ePixelFormat = format;
    const CCSize contentSize(static_cast<float>(w), static_cast<float>(h));
    m_pTexture = new CCTexture2D();
    m_pTexture->initWithData(zeroes, m_ePixelFormat, powW, powH, contentSize);

    GLint oldRenderBuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &oldRenderBuffer);

    if (hasQcomExtension()) {
        m_pTextureCopy = new CCTexture2D();
        m_pTextureCopy->initWithData(zeroes, m_ePixelFormat, powW, powH, contentSize);
    }

    glGenFramebuffers(1, &m_uFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_pTexture->getName(), 0);

    if (depthStencilFormat != 0) {
        glGenRenderbuffers(1, &m_uDepthRenderBufffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_uDepthRenderBufffer);
        glRenderbufferStorage(GL_RENDERBUFFER, depthStencilFormat, static_cast<GLsizei>(powW),
                              static_cast<GLsizei>(powH));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_uDepthRenderBufffer);
        if (depthStencilFormat == GL_DEPTH24_STENCIL8_OES)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_uDepthRenderBufffer);
    }

    // A target GL cannot draw into would swallow every draw without a word.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(oldRenderBuffer));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_nOldFBO));
    std::free(zeroes);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logMessage("render texture: frame buffer incomplete (0x%04X) for %d x %d pixels", status, w, h);
        glDeleteFramebuffers(1, &m_uFBO);
        m_uFBO = 0;
        if (m_uDepthRenderBufffer)
            glDeleteRenderbuffers(1, &m_uDepthRenderBufffer);
        m_uDepthRenderBufffer = 0;
        m_pTexture->release();
        m_pTexture = nullptr;
        CC_SAFE_RELEASE(m_pTextureCopy);
        m_pTextureCopy = nullptr;
        return false;
    }

    m_pTexture->setAliasTexParameters();

    setSprite(CCSprite::createWithTexture(m_pTexture));
    m_pTexture->release();
    m_pSprite->setScaleY(-1);
    m_pSprite->setBlendFunc(ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA});

    m_bAutoDraw = false;
    addChild(m_pSprite);
    return true;
}

void CCRenderTexture::begin()
{
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPushMatrix();
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPushMatrix();

    CCDirector* director = CCDirector::sharedDirector();
    director->setProjection(director->getProjection());

    const CCSize& texSize = m_pTexture->getContentSizeInPixels();
    const CCSize winSize = director->getWinSizeInPixels();
    glViewport(0, 0, static_cast<GLsizei>(texSize.width), static_cast<GLsizei>(texSize.height));

    // Maps the texture's size in points onto the whole of the frame buffer.
    const float widthRatio = winSize.width / texSize.width;
    const float heightRatio = winSize.height / texSize.height;
    kmMat4 orthoMatrix;
    kmMat4OrthographicProjection(&orthoMatrix, -1.0f / widthRatio, 1.0f / widthRatio, -1.0f / heightRatio,
                                 1.0f / heightRatio, -1, 1);
    kmGLMultMatrix(&orthoMatrix);

    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_nOldFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uFBO);

    if (m_pTextureCopy && hasQcomExtension()) {
        // Some drivers keep stale tiles unless the target is swapped and cleared first.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_pTextureCopy->getName(), 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_pTexture->getName(), 0);
    }
}

void CCRenderTexture::clearKeepingClearValues(GLbitfield flags, const ccColor4F& color, float depth, int stencil)
{
    GLfloat oldColor[4] = {0, 0, 0, 0};
    GLfloat oldDepth = 0;
    GLint oldStencil = 0;
    if (flags & GL_COLOR_BUFFER_BIT) {
        glGetFloatv(GL_COLOR_CLEAR_VALUE, oldColor);
        glClearColor(color.r, color.g, color.b, color.a);
    }
    if (flags & GL_DEPTH_BUFFER_BIT) {
        glGetFloatv(GL_DEPTH_CLEAR_VALUE, &oldDepth);
        glClearDepthf(depth);
    }
    if (flags & GL_STENCIL_BUFFER_BIT) {
        glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &oldStencil);
        glClearStencil(stencil);
    }
    glClear(flags);
    if (flags & GL_COLOR_BUFFER_BIT)
        glClearColor(oldColor[0], oldColor[1], oldColor[2], oldColor[3]);
    if (flags & GL_DEPTH_BUFFER_BIT)
        glClearDepthf(oldDepth);
    if (flags & GL_STENCIL_BUFFER_BIT)
        glClearStencil(oldStencil);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a)
{
    beginWithClear(r, g, b, a, 0, 0, GL_COLOR_BUFFER_BIT);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue,
                                     GLbitfield flags)
{
    begin();
    clearKeepingClearValues(flags, ccColor4F{r, g, b, a}, depthValue, stencilValue);
}

void CCRenderTexture::end()
{
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_nOldFBO));
    CCDirector::sharedDirector()->setViewport();
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPopMatrix();
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPopMatrix();
}

CCImage* CCRenderTexture::newCCImage(bool flipImage)
{
    if (!m_pTexture)
        return nullptr;
    const CCSize& size = m_pTexture->getContentSizeInPixels();
    const int w = static_cast<int>(size.width);
    const int h = static_cast<int>(size.height);
    const size_t rowBytes = static_cast<size_t>(w) * 4;

    auto* buffer = new (std::nothrow) GLubyte[rowBytes * h];
    auto* flipped = new (std::nothrow) GLubyte[rowBytes * h];
    if (!buffer || !flipped) {
        delete[] buffer;
        delete[] flipped;
        return nullptr;
    }

    begin();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, buffer);
    end();

    const GLubyte* pixels = buffer;
    if (flipImage) {
        // GL's first row is the bottom one; an image's is the top one.
        for (int row = 0; row < h; ++row)
            std::memcpy(flipped + static_cast<size_t>(row) * rowBytes,
                        buffer + static_cast<size_t>(h - row - 1) * rowBytes, rowBytes);
        pixels = flipped;
    }

    auto* image = new (std::nothrow) CCImage();
    const bool made = image && image->initWithImageData(pixels, static_cast<int>(rowBytes * h),
                                                        CCImage::kFormatRawData, w, h, 8);
    delete[] buffer;
    delete[] flipped;
    if (!made) {
        CC_SAFE_RELEASE(image);
        return nullptr;
    }
    return image;
}

void CCRenderTexture::visit()
{
    if (!m_visible)
        return;
    kmGLPushMatrix();
    transform();
    m_pSprite->visit();
    draw();
    kmGLPopMatrix();
    setOrderOfArrival(0);
}

void CCRenderTexture::draw()
{
    if (!m_bAutoDraw)
        return;
    begin();
    if (m_uClearFlags)
        clearKeepingClearValues(m_uClearFlags, m_sClearColor, m_fClearDepth, m_nClearStencil);
    sortAllChildren();
    if (m_children) {
        for (CCObject* item : *m_children) {
            if (!item)
                break;
            if (item != m_pSprite)
                static_cast<CCNode*>(item)->visit();
        }
    }
    end();
}

} // namespace engine
