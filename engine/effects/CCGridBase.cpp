#include "engine/effects/CCGridBase.h"

#include "engine/CCCamera.h"
#include "engine/CCConfiguration.h"
#include "engine/CCNode.h"
#include "engine/effects/CCGrabber.h"
#include "engine/math/GL/matrix.h"
#include "engine/math/mat4.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/textures/CCTexture2D.h"

#include <GLES2/gl2.h>

#include <cstdlib>

namespace engine {

namespace {

unsigned int gridBaseTextureSide(unsigned int pixels)
{
    if (CCConfiguration::sharedConfiguration()->supportsNPOT())
        return pixels;
    unsigned int side = 1;
    while (side < pixels)
        side <<= 1;
    return side;
}

} // namespace

CCGridBase* CCGridBase::create()
{
    CCGridBase* grid = new CCGridBase();
    if (!grid->init()) {
        grid->release();
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

CCGridBase::~CCGridBase()
{
    if (m_pTexture)
        m_pTexture->release();
    if (m_pGrabber)
        m_pGrabber->release();
    if (m_pShaderProgram)
        m_pShaderProgram->release();
}

bool CCGridBase::init()
{
    const CCSize pixels = CCDirector::sharedDirector()->getWinSizeInPixels();
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    if (width <= 0 || height <= 0)
        return false;
    const unsigned int texWidth = gridBaseTextureSide(static_cast<unsigned int>(width));
    const unsigned int texHeight = gridBaseTextureSide(static_cast<unsigned int>(height));
    void* zeroes = std::calloc(static_cast<size_t>(texWidth) * texHeight, 4);
    if (!zeroes)
        return false;
    m_pTexture = new CCTexture2D();
    const bool made = m_pTexture->initWithData(zeroes, RGBA8888, texWidth, texHeight,
                                               CCSize(static_cast<float>(width), static_cast<float>(height)));
    std::free(zeroes);
    if (!made)
        return false;
    m_pGrabber = new CCGrabber();
    if (!m_pGrabber->grab(m_pTexture))
        return false;
    m_pShaderProgram = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture);
    if (!m_pShaderProgram)
        return false;
    m_pShaderProgram->retain();
    return true;
}

void CCGridBase::set2DProjection()
{
    const CCSize pixels = CCDirector::sharedDirector()->getWinSizeInPixels();
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    glViewport(0, 0, width, height);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadIdentity();
    kmMat4 ortho;
    kmMat4OrthographicProjection(&ortho, 0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
    kmGLMultMatrix(&ortho);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
    ccSetProjectionMatrixDirty();
}

void CCGridBase::beforeDraw()
{
    m_directorProjection = CCDirector::sharedDirector()->getProjection();
    set2DProjection();
    m_pGrabber->beforeRender(m_pTexture);
}

void CCGridBase::afterDraw(CCNode* target)
{
    m_pGrabber->afterRender(m_pTexture);
    CCDirector::sharedDirector()->setProjection(m_directorProjection);

    CCCamera* camera = target->getCamera();
    if (camera->isDirty()) {
        const CCPoint& offset = target->getAnchorPointInPoints();
        kmGLTranslatef(offset.x, offset.y, 0.0f);
        camera->locate();
        kmGLTranslatef(-offset.x, -offset.y, 0.0f);
    }
    ccGLBindTexture2D(m_pTexture->getName());
    blit();
}

void CCGridBase::blit()
{
    // The picture covers the window; the texture may be larger than the part drawn into.
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    const CCSize used = m_pTexture->getContentSizeInPixels();
    const float s = used.width / static_cast<float>(m_pTexture->getPixelsWide());
    const float t = used.height / static_cast<float>(m_pTexture->getPixelsHigh());
    const GLfloat vertices[] = {0.0f, 0.0f, window.width, 0.0f, 0.0f, window.height, window.width, window.height};
    const GLfloat texCoords[] = {0.0f, 0.0f, s, 0.0f, 0.0f, t, s, t};

    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    // What was captured over transparency is premultiplied.
    ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, vertices);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++g_uNumberOfDraws;
}

} // namespace engine
