#include "engine/base_nodes/CCAtlasNode.h"

#include "engine/CCDirector.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureAtlas.h"

#include <new>

namespace engine {

CCAtlasNode::CCAtlasNode() = default;

CCAtlasNode::~CCAtlasNode()
{
    if (m_pTextureAtlas)
        m_pTextureAtlas->release();
}

CCAtlasNode* CCAtlasNode::create(CCTexture2D* texture, unsigned int itemWidth, unsigned int itemHeight,
                                 unsigned int itemsToRender)
{
    auto* node = new (std::nothrow) CCAtlasNode();
    if (node && node->initWithTexture(texture, itemWidth, itemHeight, itemsToRender)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

void CCAtlasNode::setTextureAtlas(CCTextureAtlas* atlas)
{
    if (atlas)
        atlas->retain();
    if (m_pTextureAtlas)
        m_pTextureAtlas->release();
    m_pTextureAtlas = atlas;
}

bool CCAtlasNode::initWithTexture(CCTexture2D* texture, unsigned int itemWidth, unsigned int itemHeight,
                                  unsigned int itemsToRender)
{
    m_uItemWidth = itemWidth;
    m_uItemHeight = itemHeight;
    m_tColorUnmodified = ccColor3B{255, 255, 255};
    m_bIsOpacityModifyRGB = true;
    m_tBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

    auto* atlas = new (std::nothrow) CCTextureAtlas();
    if (!atlas)
        return false;
    // An atlas that could not be set up holds no quads; writing and drawing it are refused
    // by the atlas itself, so the node stays usable (and empty).
    atlas->initWithTexture(texture, itemsToRender);
    setTextureAtlas(atlas);
    atlas->release();

    updateBlendFunc();
    updateOpacityModifyRGB();
    calculateMaxItems();

    m_uQuadsToDraw = itemsToRender;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture_uColor));
    CCGLProgram* program = getShaderProgram();
    m_nUniformColor = program ? glGetUniformLocation(program->getProgram(), "u_color") : -1;
    return true;
}

void CCAtlasNode::updateBlendFunc()
{
    CCTexture2D* texture = m_pTextureAtlas ? m_pTextureAtlas->getTexture() : nullptr;
    if (!texture || !texture->hasPremultipliedAlpha())
        m_tBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
}

void CCAtlasNode::updateOpacityModifyRGB()
{
    CCTexture2D* texture = m_pTextureAtlas ? m_pTextureAtlas->getTexture() : nullptr;
    m_bIsOpacityModifyRGB = texture && texture->hasPremultipliedAlpha();
}

void CCAtlasNode::calculateMaxItems()
{
    CCTexture2D* texture = m_pTextureAtlas ? m_pTextureAtlas->getTexture() : nullptr;
    if (!texture || m_uItemWidth == 0 || m_uItemHeight == 0) {
        m_uItemsPerRow = m_uItemsPerColumn = 0;
        return;
    }
    const CCSize s = m_bIgnoreContentScaleFactor ? texture->getContentSizeInPixels() : texture->getContentSize();
    m_uItemsPerRow = static_cast<unsigned int>(s.width / static_cast<float>(m_uItemWidth));
    m_uItemsPerColumn = static_cast<unsigned int>(s.height / static_cast<float>(m_uItemHeight));
}

CCTexture2D* CCAtlasNode::getTexture()
{
    return m_pTextureAtlas ? m_pTextureAtlas->getTexture() : nullptr;
}

void CCAtlasNode::setTexture(CCTexture2D* texture)
{
    if (!m_pTextureAtlas)
        return;
    m_pTextureAtlas->setTexture(texture);
    updateBlendFunc();
    updateOpacityModifyRGB();
}

void CCAtlasNode::draw()
{
    CCGLProgram* program = setUpDraw();
    ccGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    const GLfloat colors[4] = {m_displayedColor.r / 255.0f, m_displayedColor.g / 255.0f, m_displayedColor.b / 255.0f,
                               m_displayedOpacity / 255.0f};
    if (program)
        program->setUniformLocationWith4fv(m_nUniformColor, colors, 1);
    if (m_pTextureAtlas)
        m_pTextureAtlas->drawNumberOfQuads(m_uQuadsToDraw, 0);
}

void CCAtlasNode::setColor(const ccColor3B& color)
{
    ccColor3B stored = color;
    m_tColorUnmodified = color;
    if (m_bIsOpacityModifyRGB) {
        stored.r = static_cast<uint8_t>(color.r * m_displayedOpacity / 255);
        stored.g = static_cast<uint8_t>(color.g * m_displayedOpacity / 255);
        stored.b = static_cast<uint8_t>(color.b * m_displayedOpacity / 255);
    }
    CCNodeRGBA::setColor(stored);
}

const ccColor3B& CCAtlasNode::getColor()
{
    if (m_bIsOpacityModifyRGB)
        return m_tColorUnmodified;
    return CCNodeRGBA::getColor();
}

void CCAtlasNode::setOpacity(uint8_t opacity)
{
    CCNodeRGBA::setOpacity(opacity);
    if (m_bIsOpacityModifyRGB)
        setColor(m_tColorUnmodified);
}

void CCAtlasNode::setOpacityModifyRGB(bool value)
{
    const ccColor3B old = getColor();
    m_bIsOpacityModifyRGB = value;
    setColor(old);
}

} // namespace engine
