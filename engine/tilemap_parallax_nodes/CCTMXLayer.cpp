#include "engine/tilemap_parallax_nodes/CCTMXLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCString.h"
#include "engine/platform/CCCommon.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureAtlas.h"
#include "engine/textures/CCTextureCache.h"
#include "engine/tilemap_parallax_nodes/CCTMXLayerInfo.h"
#include "engine/tilemap_parallax_nodes/CCTMXMapInfo.h"
#include "engine/tilemap_parallax_nodes/CCTMXTilesetInfo.h"

namespace engine {

CCTMXLayer::CCTMXLayer() = default;

CCTMXLayer::~CCTMXLayer()
{
    CC_SAFE_RELEASE(m_pTileSet);
    CC_SAFE_RELEASE(m_pReusedTile);
    CC_SAFE_RELEASE(m_pProperties);
    if (m_pAtlasIndexArray != nullptr) ccValueArrayDestroy(m_pAtlasIndexArray);
    std::free(m_pTiles);
}

CCTMXLayer* CCTMXLayer::create(CCTMXTilesetInfo* tilesetInfo, CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo)
{
    auto* layer = new CCTMXLayer();
    if (!layer->initWithTilesetInfo(tilesetInfo, layerInfo, mapInfo)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CCTMXLayer::initWithTilesetInfo(CCTMXTilesetInfo* tilesetInfo, CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo)
{
    if (layerInfo == nullptr || mapInfo == nullptr) return false;
    const CCSize size = layerInfo->m_tLayerSize;
    // The parser refuses such sizes; a record made elsewhere is checked before any conversion.
    const float maxSide = static_cast<float>(CCTMXMapInfo::kMaxLayerCells);
    if (!(size.width >= 0 && size.width <= maxSide && size.height >= 0 && size.height <= maxSide) ||
        static_cast<double>(size.width) * static_cast<double>(size.height) > static_cast<double>(maxSide)) {
        logMessage("tile map layer \"%s\": unusable size %g x %g", layerInfo->m_sName.c_str(),
                   static_cast<double>(size.width), static_cast<double>(size.height));
        return false;
    }
    const double room = static_cast<double>(size.width) * static_cast<double>(size.height) * 0.35 + 1.0;
    // The atlas starts with room for about a third of the cells and grows as needed, but
    // never past what 16-bit indices address: a start above that would make no atlas at all.
    const unsigned int capacity =
        room >= static_cast<double>(CCTextureAtlas::kMaxQuads) ? CCTextureAtlas::kMaxQuads : static_cast<unsigned int>(room);

    CCTexture2D* texture = nullptr;
    if (tilesetInfo != nullptr)
        texture = CCTextureCache::sharedTextureCache()->addImage(tilesetInfo->m_sSourceImage.c_str());
    if (!initWithTexture(texture, capacity)) return false;

    const auto cells = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
    m_sLayerName = layerInfo->m_sName;
    m_tLayerSize = size;
    if (layerInfo->m_pTiles != nullptr) {
        // Taken over here, at once: the record must not free what the layer now frees.
        m_pTiles = layerInfo->m_pTiles;
        layerInfo->m_bOwnTiles = false;
    } else {
        // No data was read for this layer: it is shown empty.
        m_pTiles = static_cast<std::uint32_t*>(std::calloc(cells > 0 ? cells : 1, sizeof(std::uint32_t)));
        if (m_pTiles == nullptr) return false;
    }
    m_uMinGID = layerInfo->m_uMinGID;
    m_uMaxGID = layerInfo->m_uMaxGID;
    m_cOpacity = layerInfo->m_cOpacity;
    setProperties(CCDictionary::createWithDictionary(layerInfo->getProperties()));
    m_fContentScaleFactor = CCDirector::sharedDirector()->getContentScaleFactor();
    setTileSet(tilesetInfo);
    m_tMapTileSize = mapInfo->getTileSize();
    m_uLayerOrientation = static_cast<unsigned int>(mapInfo->getOrientation());

    const CCPoint offset = calculateLayerOffset(layerInfo->m_tOffset);
    setPosition(CCPoint(offset.x / m_fContentScaleFactor, offset.y / m_fContentScaleFactor));

    m_pAtlasIndexArray = ccValueArrayCreate(static_cast<unsigned int>(cells));

    setContentSize(CCSize(m_tLayerSize.width * m_tMapTileSize.width / m_fContentScaleFactor,
                          m_tLayerSize.height * m_tMapTileSize.height / m_fContentScaleFactor));
    m_bUseAutomaticVertexZ = false;
    m_nVertexZvalue = 0;
    return true;
}

const CCSize& CCTMXLayer::getLayerSize() { return m_tLayerSize; }
void CCTMXLayer::setLayerSize(const CCSize& size) { m_tLayerSize = size; }
const CCSize& CCTMXLayer::getMapTileSize() { return m_tMapTileSize; }
void CCTMXLayer::setMapTileSize(const CCSize& size) { m_tMapTileSize = size; }
std::uint32_t* CCTMXLayer::getTiles() { return m_pTiles; }
void CCTMXLayer::setTiles(std::uint32_t* tiles) { m_pTiles = tiles; }
CCTMXTilesetInfo* CCTMXLayer::getTileSet() { return m_pTileSet; }
void CCTMXLayer::setTileSet(CCTMXTilesetInfo* tileSet)
{
    CC_SAFE_RETAIN(tileSet);
    CC_SAFE_RELEASE(m_pTileSet);
    m_pTileSet = tileSet;
}
unsigned int CCTMXLayer::getLayerOrientation() { return m_uLayerOrientation; }
void CCTMXLayer::setLayerOrientation(unsigned int orientation) { m_uLayerOrientation = orientation; }
CCDictionary* CCTMXLayer::getProperties() { return m_pProperties; }
void CCTMXLayer::setProperties(CCDictionary* properties)
{
    CC_SAFE_RETAIN(properties);
    CC_SAFE_RELEASE(m_pProperties);
    m_pProperties = properties;
}

CCString* CCTMXLayer::propertyNamed(const char* name)
{
    if (m_pProperties == nullptr || name == nullptr) return nullptr;
    return dynamic_cast<CCString*>(m_pProperties->objectForKey(name));
}

void CCTMXLayer::setupTiles()
{
    CCTexture2D* texture = getTextureAtlas() != nullptr ? getTextureAtlas()->getTexture() : nullptr;
    if (m_pTileSet == nullptr || texture == nullptr || m_pTiles == nullptr) {
        if (m_pTileSet != nullptr && texture == nullptr)
            logMessage("tile layer \"%s\": tileset image %s could not be loaded; the layer shows nothing",
                       m_sLayerName.c_str(), m_pTileSet->m_sSourceImage.c_str());
        parseInternalProperties();
        return;  // nothing to cut tiles from
    }
    m_pTileSet->m_tImageSize = texture->getContentSizeInPixels();
    texture->setAliasTexParameters();
    parseInternalProperties();

    const auto width = static_cast<unsigned int>(m_tLayerSize.width);
    const auto height = static_cast<unsigned int>(m_tLayerSize.height);
    for (unsigned int y = 0; y < height; ++y) {
        for (unsigned int x = 0; x < width; ++x) {
            const std::uint32_t gid = m_pTiles[x + y * width];
            if (gid == 0) continue;
            if (!appendTileForGID(gid, CCPoint(static_cast<float>(x), static_cast<float>(y)))) {
                logMessage("tile layer \"%s\": no room for more tiles than %u; the rest is not shown",
                           m_sLayerName.c_str(), m_pAtlasIndexArray->num);
                return;
            }
            m_uMinGID = std::min(gid, m_uMinGID);
            m_uMaxGID = std::max(gid, m_uMaxGID);
        }
    }
}

void CCTMXLayer::parseInternalProperties()
{
    CCString* vertexZ = propertyNamed("cc_vertexz");
    if (vertexZ == nullptr) return;
    if (vertexZ->m_sString == "automatic") {
        m_bUseAutomaticVertexZ = true;
        CCString* alphaFunc = propertyNamed("cc_alpha_func");
        const float alphaReference = alphaFunc != nullptr ? alphaFunc->floatValue() : 0.0f;
        CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColorAlphaTest);
        setShaderProgram(program);
        if (program != nullptr) {
            program->use();
            program->setUniformLocationWith1f(glGetUniformLocation(program->getProgram(), kCCUniformAlphaTestValue),
                                              alphaReference);
        }
    } else {
        m_nVertexZvalue = vertexZ->intValue();
    }
}

bool CCTMXLayer::appendTileForGID(std::uint32_t gid, const CCPoint& cell)
{
    CCRect rect = m_pTileSet->rectForGID(gid);
    rect = CCRect(rect.origin.x / m_fContentScaleFactor, rect.origin.y / m_fContentScaleFactor,
                  rect.size.width / m_fContentScaleFactor, rect.size.height / m_fContentScaleFactor);
    const auto z = static_cast<intptr_t>(cell.x + cell.y * m_tLayerSize.width);

    CCSprite* tile = reusedTileWithRect(rect);
    setupTileSprite(tile, cell, gid);

    const unsigned int index = m_pAtlasIndexArray->num;
    CCTextureAtlas* atlas = getTextureAtlas();
    const unsigned int quadsBefore = atlas->getTotalQuads();
    insertQuadFromSprite(tile, index);
    // An atlas that could not grow took no quad: the cell list must not claim one.
    if (atlas->getTotalQuads() == quadsBefore) return false;
    ccValueArrayInsertAt(m_pAtlasIndexArray, reinterpret_cast<void*>(z), index);
    return true;
}

CCSprite* CCTMXLayer::reusedTileWithRect(const CCRect& rect)
{
    if (m_pReusedTile == nullptr) {
        m_pReusedTile = new CCSprite();
        m_pReusedTile->initWithTexture(getTextureAtlas()->getTexture(), rect, false);
    } else {
        m_pReusedTile->setBatchNode(nullptr);
        m_pReusedTile->setTextureRect(rect, false, rect.size);
    }
    m_pReusedTile->setBatchNode(this);
    return m_pReusedTile;
}

void CCTMXLayer::setupTileSprite(CCSprite* sprite, const CCPoint& cell, std::uint32_t gid)
{
    const CCPoint position = positionAt(cell);
    sprite->setPosition(position);
    sprite->setVertexZ(static_cast<float>(vertexZForPos(cell)));
    sprite->setAnchorPoint(CCPoint(0, 0));
    sprite->setOpacity(m_cOpacity);
    sprite->setFlipX(false);
    sprite->setFlipY(false);
    sprite->setRotation(0.0f);

    const bool horizontal = (gid & kCCTMXTileHorizontalFlag) != 0;
    const bool vertical = (gid & kCCTMXTileVerticalFlag) != 0;
    if ((gid & kCCTMXTileDiagonalFlag) != 0) {
        // A diagonal flip swaps the axes: turn about the centre, then mirror as needed.
        sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
        const CCSize size = sprite->getContentSize();
        sprite->setPosition(CCPoint(position.x + size.height / 2, position.y + size.width / 2));
        if (horizontal && !vertical) {
            sprite->setRotation(90.0f);
        } else if (vertical && !horizontal) {
            sprite->setRotation(270.0f);
        } else if (horizontal && vertical) {
            sprite->setRotation(90.0f);
            sprite->setFlipX(true);
        } else {
            sprite->setRotation(270.0f);
            sprite->setFlipX(true);
        }
    } else {
        if (horizontal) sprite->setFlipX(true);
        if (vertical) sprite->setFlipY(true);
    }
}

CCPoint CCTMXLayer::positionAt(const CCPoint& cell)
{
    const float tw = m_tMapTileSize.width;
    const float th = m_tMapTileSize.height;
    const float lw = m_tLayerSize.width;
    const float lh = m_tLayerSize.height;
    CCPoint p;
    switch (m_uLayerOrientation) {
    case CCTMXOrientationOrtho:
        p = CCPoint(cell.x * tw, (lh - cell.y - 1) * th);
        break;
    case CCTMXOrientationIso:
        p = CCPoint(tw / 2 * (lw + cell.x - cell.y - 1), th / 2 * (lh * 2 - cell.x - cell.y - 2));
        break;
    case CCTMXOrientationHex: {
        const float diffY = (static_cast<long long>(cell.x) % 2 != 0) ? -th / 2 : 0.0f;
        p = CCPoint(cell.x * tw * 3 / 4, (lh - cell.y - 1) * th + diffY);
        break;
    }
    default:
        break;
    }
    return CCPoint(p.x / m_fContentScaleFactor, p.y / m_fContentScaleFactor);
}

int CCTMXLayer::vertexZForPos(const CCPoint& cell)
{
    if (!m_bUseAutomaticVertexZ) return m_nVertexZvalue;
    switch (m_uLayerOrientation) {
    case CCTMXOrientationIso: {
        const auto maxVal = static_cast<int>(m_tLayerSize.width + m_tLayerSize.height);
        return static_cast<int>(-(static_cast<float>(maxVal) - (cell.x + cell.y)));
    }
    case CCTMXOrientationOrtho:
        return static_cast<int>(-(m_tLayerSize.height - cell.y));
    default:
        return 0;
    }
}

CCPoint CCTMXLayer::calculateLayerOffset(const CCPoint& offset)
{
    const float tw = m_tMapTileSize.width;
    const float th = m_tMapTileSize.height;
    switch (m_uLayerOrientation) {
    case CCTMXOrientationOrtho:
        return CCPoint(offset.x * tw, -offset.y * th);
    case CCTMXOrientationIso:
        return CCPoint(tw / 2 * (offset.x - offset.y), th / 2 * (-offset.x - offset.y));
    default:
        return CCPoint(0, 0);
    }
}

void CCTMXLayer::addChild(CCNode*, int, int)
{
    // Tiles live in the atlas, not as children.
}

void CCTMXLayer::removeChild(CCNode* child, bool cleanup)
{
    auto* sprite = dynamic_cast<CCSprite*>(child);
    if (sprite == nullptr) return;
    // Only a tile sprite placed in this layer names one of its quads.
    if (sprite->getBatchNode() == this && m_pAtlasIndexArray != nullptr) {
        const unsigned int atlasIndex = sprite->getAtlasIndex();
        if (atlasIndex < m_pAtlasIndexArray->num) {
            const auto cell = reinterpret_cast<std::uintptr_t>(m_pAtlasIndexArray->arr[atlasIndex]);
            const auto cells = static_cast<std::uintptr_t>(m_tLayerSize.width) * static_cast<std::uintptr_t>(m_tLayerSize.height);
            if (m_pTiles != nullptr && cell < cells) m_pTiles[cell] = 0;
            ccValueArrayRemoveAt(m_pAtlasIndexArray, atlasIndex);
            // The quad goes with its cell, or it would still be drawn and every later entry
            // would name the quad after its own.
            getTextureAtlas()->removeQuadAtIndex(atlasIndex);
        }
        sprite->setBatchNode(nullptr);  // its index is spent: removing it again does nothing
    }
    CCSpriteBatchNode::removeChild(sprite, cleanup);
}

}  // namespace engine
