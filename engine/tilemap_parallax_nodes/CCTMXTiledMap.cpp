#include "engine/tilemap_parallax_nodes/CCTMXTiledMap.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/platform/CCCommon.h"
#include "engine/tilemap_parallax_nodes/CCTMXLayer.h"
#include "engine/tilemap_parallax_nodes/CCTMXLayerInfo.h"
#include "engine/tilemap_parallax_nodes/CCTMXMapInfo.h"
#include "engine/tilemap_parallax_nodes/CCTMXTilesetInfo.h"

namespace engine {

CCTMXTiledMap::~CCTMXTiledMap()
{
    CC_SAFE_RELEASE(m_pProperties);
    CC_SAFE_RELEASE(m_pObjectGroups);
    CC_SAFE_RELEASE(m_pTileProperties);
}

CCTMXTiledMap* CCTMXTiledMap::create(const char* tmxFile)
{
    auto* map = new CCTMXTiledMap();
    if (!map->initWithTMXFile(tmxFile)) {
        map->release();
        return nullptr;
    }
    map->autorelease();
    return map;
}

bool CCTMXTiledMap::initWithTMXFile(const char* tmxFile)
{
    setContentSize(CCSize(0, 0));
    CCTMXMapInfo* mapInfo = CCTMXMapInfo::formatWithTMXFile(tmxFile);
    if (mapInfo == nullptr) return false;
    return buildWithMapInfo(mapInfo);
}

bool CCTMXTiledMap::buildWithMapInfo(CCTMXMapInfo* mapInfo)
{
    m_tMapSize = mapInfo->getMapSize();
    m_tTileSize = mapInfo->getTileSize();
    m_nMapOrientation = mapInfo->getOrientation();
    setObjectGroups(mapInfo->getObjectGroups());
    setProperties(mapInfo->getProperties());
    CC_SAFE_RETAIN(mapInfo->getTileProperties());
    CC_SAFE_RELEASE(m_pTileProperties);
    m_pTileProperties = mapInfo->getTileProperties();

    int index = 0;
    CCArray* layers = mapInfo->getLayers();
    if (layers == nullptr) return true;
    for (CCObject* object : *layers) {
        auto* layerInfo = static_cast<CCTMXLayerInfo*>(object);
        if (layerInfo == nullptr) break;
        if (!layerInfo->m_bVisible) continue;
        CCTMXLayer* layer = parseLayer(layerInfo, mapInfo);
        if (layer == nullptr) {
            logMessage("tile map %s: layer \"%s\" could not be made", mapInfo->getTMXFileName().c_str(),
                       layerInfo->m_sName.c_str());
            return false;
        }
        addChild(layer, index, index);
        const CCSize& layerSize = layer->getContentSize();
        const CCSize& current = getContentSize();
        setContentSize(CCSize(std::max(current.width, layerSize.width), std::max(current.height, layerSize.height)));
        ++index;
    }
    return true;
}

CCTMXLayer* CCTMXTiledMap::parseLayer(CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo)
{
    CCTMXTilesetInfo* tileset = tilesetForLayer(layerInfo, mapInfo);
    CCTMXLayer* layer = CCTMXLayer::create(tileset, layerInfo, mapInfo);
    if (layer == nullptr) return nullptr;
    layerInfo->m_bOwnTiles = false;  // the layer owns the cells now
    layer->setupTiles();
    return layer;
}

CCTMXTilesetInfo* CCTMXTiledMap::tilesetForLayer(CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo)
{
    CCArray* tilesets = mapInfo->getTilesets();
    if (tilesets == nullptr || layerInfo->m_pTiles == nullptr) return nullptr;
    const auto width = static_cast<unsigned int>(layerInfo->m_tLayerSize.width);
    const auto height = static_cast<unsigned int>(layerInfo->m_tLayerSize.height);
    // From the last tileset down: with tilesets in ascending first-id order this finds the one
    // holding the layer's highest id. A layer draws from one tileset only.
    for (unsigned int i = tilesets->count(); i-- > 0;) {
        auto* tileset = static_cast<CCTMXTilesetInfo*>(tilesets->objectAtIndex(i));
        if (tileset == nullptr) break;
        for (unsigned int y = 0; y < height; ++y) {
            for (unsigned int x = 0; x < width; ++x) {
                const std::uint32_t gid = layerInfo->m_pTiles[x + y * width];
                if (gid != 0 && (gid & kCCTMXTileIdMask) >= tileset->m_uFirstGid) return tileset;
            }
        }
    }
    return nullptr;
}

const CCSize& CCTMXTiledMap::getMapSize() { return m_tMapSize; }
void CCTMXTiledMap::setMapSize(const CCSize& size) { m_tMapSize = size; }
const CCSize& CCTMXTiledMap::getTileSize() { return m_tTileSize; }
void CCTMXTiledMap::setTileSize(const CCSize& size) { m_tTileSize = size; }
int CCTMXTiledMap::getMapOrientation() { return m_nMapOrientation; }
void CCTMXTiledMap::setMapOrientation(int orientation) { m_nMapOrientation = orientation; }
CCArray* CCTMXTiledMap::getObjectGroups() { return m_pObjectGroups; }
void CCTMXTiledMap::setObjectGroups(CCArray* groups)
{
    CC_SAFE_RETAIN(groups);
    CC_SAFE_RELEASE(m_pObjectGroups);
    m_pObjectGroups = groups;
}
CCDictionary* CCTMXTiledMap::getProperties() { return m_pProperties; }
void CCTMXTiledMap::setProperties(CCDictionary* properties)
{
    CC_SAFE_RETAIN(properties);
    CC_SAFE_RELEASE(m_pProperties);
    m_pProperties = properties;
}

}  // namespace engine
