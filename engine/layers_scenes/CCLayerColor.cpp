#include "engine/layers_scenes/CCLayerColor.h"

#include "engine/CCDirector.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"

#include <GLES2/gl2.h>

namespace engine {

CCLayerColor::CCLayerColor()
    : m_blendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}
{
}

CCLayerColor* CCLayerColor::create()
{
    CCLayerColor* layer = new CCLayerColor();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color, float width, float height)
{
    CCLayerColor* layer = new CCLayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color)
{
    CCLayerColor* layer = new CCLayerColor();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CCLayerColor::init()
{
    const CCSize& size = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(ccc4(0, 0, 0, 0), size.width, size.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color)
{
    const CCSize& size = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color, float width, float height)
{
    // A layer whose base set-up failed is not reported as made.
    if (!CCLayer::init())
        return false;
    m_blendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    m_displayedColor = m_realColor = ccc3(color.r, color.g, color.b);
    m_displayedOpacity = m_realOpacity = color.a;
    for (Vertex2F& vertex : m_squareVertices)
        vertex = Vertex2F{0.0f, 0.0f};
    updateColor();
    setContentSize(CCSize(width, height));
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor));
    return true;
}

void CCLayerColor::setContentSize(const CCSize& size)
{
    m_squareVertices[1].x = size.width;
    m_squareVertices[3].x = size.width;
    m_squareVertices[2].y = size.height;
    m_squareVertices[3].y = size.height;
    CCLayerRGBA::setContentSize(size);
}

void CCLayerColor::updateColor()
{
    const ccColor4F corner{m_displayedColor.r / 255.0f, m_displayedColor.g / 255.0f, m_displayedColor.b / 255.0f,
                           m_displayedOpacity / 255.0f};
    for (ccColor4F& colour : m_squareColors)
        colour = corner;
}

void CCLayerColor::draw()
{
    if (!setUpDraw())
        return;

    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, m_squareVertices);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_FLOAT, GL_FALSE, 0, m_squareColors);
    ccGLBlendFunc(m_blendFunc.src, m_blendFunc.dst);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++g_uNumberOfDraws;
}

void CCLayerColor::setColor(const ccColor3B& color)
{
    CCLayerRGBA::setColor(color);
    updateColor();
}

void CCLayerColor::setOpacity(uint8_t opacity)
{
    CCLayerRGBA::setOpacity(opacity);
    updateColor();
}

ccBlendFunc CCLayerColor::getBlendFunc() { return m_blendFunc; }
void CCLayerColor::setBlendFunc(ccBlendFunc blendFunc) { m_blendFunc = blendFunc; }

} // namespace engine
