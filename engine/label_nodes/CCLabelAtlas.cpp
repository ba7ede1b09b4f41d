#include "engine/label_nodes/CCLabelAtlas.h"

#include "engine/CCDirector.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureAtlas.h"
#include "engine/textures/CCTextureCache.h"

#include <cstring>
#include <algorithm>
#include <new>

namespace engine {

CCLabelAtlas::CCLabelAtlas() = default;

CCLabelAtlas::~CCLabelAtlas()
{
    m_sString.clear();
}

CCLabelAtlas* CCLabelAtlas::create(const char* string, const char* charMapFile, unsigned int itemWidth,
                                   unsigned int itemHeight, unsigned int startCharMap)
{
    CCLabelAtlas* label = new (std::nothrow) CCLabelAtlas();
    if (label && label->initWithString(string, charMapFile, itemWidth, itemHeight, startCharMap)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

CCLabelAtlas* CCLabelAtlas::create(const char* string, CCTexture2D* texture, unsigned int itemWidth,
                                   unsigned int itemHeight, unsigned int startCharMap)
{
    CCLabelAtlas* label = new (std::nothrow) CCLabelAtlas();
    if (label && label->initWithString(string, texture, itemWidth, itemHeight, startCharMap)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool CCLabelAtlas::initWithString(const char* string, const char* charMapFile, unsigned int itemWidth,
                                  unsigned int itemHeight, unsigned int startCharMap)
{
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(charMapFile);
    return initWithString(string, texture, itemWidth, itemHeight, startCharMap);
}

bool CCLabelAtlas::initWithString(const char* string, CCTexture2D* texture, unsigned int itemWidth,
                                  unsigned int itemHeight, unsigned int startCharMap)
{
    const unsigned int length = string ? unsigned(strlen(string)) : 0u;
    if (!CCAtlasNode::initWithTexture(texture, itemWidth, itemHeight, length)) return false;
    m_uMapStartChar = startCharMap;
    setString(string);
    return true;
}

void CCLabelAtlas::updateAtlasValues()
{
    CCTextureAtlas* atlas = m_pTextureAtlas;
    CCTexture2D* texture = atlas ? atlas->getTexture() : nullptr;
    if (!atlas || !texture) return;
    // The atlas was sized for the text; should it have failed to grow, only what fits.
    const unsigned int n = std::min<unsigned int>(unsigned(m_sString.size()), atlas->getCapacity());
    ccV3F_C4B_T2F_Quad* quads = atlas->getQuads();

    const float texW = float(texture->getPixelsWide());
    const float texH = float(texture->getPixelsHigh());
    const float csf = m_bIgnoreContentScaleFactor ? 1.f : CCDirector::sharedDirector()->getContentScaleFactor();
    const float itemWidthPx = float(m_uItemWidth) * csf;
    const float itemHeightPx = float(m_uItemHeight) * csf;
    const unsigned int cells = m_uItemsPerRow * m_uItemsPerColumn;
    const ccColor4B colour{m_displayedColor.r, m_displayedColor.g, m_displayedColor.b, m_displayedOpacity};

    for (unsigned int i = 0; i < n; ++i) {
        ccV3F_C4B_T2F_Quad& quad = quads[i];
        quad = ccV3F_C4B_T2F_Quad{};
        const unsigned int a = (static_cast<unsigned char>(m_sString[i]) - m_uMapStartChar) & 0xFFu;
        if (a >= cells) continue; // no such cell (or no cell at all): an empty quad
        const unsigned int row = a % m_uItemsPerRow;
        const unsigned int col = a / m_uItemsPerRow;

        const float left = (2 * float(row) * itemWidthPx + 1) / (2 * texW);
        const float right = left + (2 * itemWidthPx - 2) / (2 * texW);
        const float top = (2 * float(col) * itemHeightPx + 1) / (2 * texH);
        const float bottom = top + (2 * itemHeightPx - 2) / (2 * texH);
        quad.tl.texCoords = {left, top};
        quad.tr.texCoords = {right, top};
        quad.bl.texCoords = {left, bottom};
        quad.br.texCoords = {right, bottom};

        const float x0 = float(i * m_uItemWidth), x1 = float((i + 1) * m_uItemWidth);
        const float h = float(m_uItemHeight);
        quad.bl.vertices = {x0, 0, 0};
        quad.br.vertices = {x1, 0, 0};
        quad.tl.vertices = {x0, h, 0};
        quad.tr.vertices = {x1, h, 0};
        quad.tl.colors = quad.tr.colors = quad.bl.colors = quad.br.colors = colour;
    }

    if (n > 0) {
        atlas->setDirty(true);
        if (n > atlas->getTotalQuads()) atlas->increaseTotalQuadsWith(n - atlas->getTotalQuads());
    }
}

void CCLabelAtlas::setString(const char* label)
{
    const std::string text = label ? label : "";
    const unsigned int len = unsigned(text.size());
    if (m_pTextureAtlas && m_pTextureAtlas->getTotalQuads() < len) m_pTextureAtlas->resizeCapacity(len);
    m_sString = text;
    updateAtlasValues();
    setContentSize(CCSize(float(len * m_uItemWidth), float(m_uItemHeight)));
    m_uQuadsToDraw = len;
}

} // namespace engine
