#include "engine/tilemap_parallax_nodes/CCTMXLayerInfo.h"

#include <cstdlib>

#include "engine/CCDictionary.h"

namespace engine {

CCTMXLayerInfo::CCTMXLayerInfo() : m_pProperties(new CCDictionary()) {}

CCTMXLayerInfo::~CCTMXLayerInfo()
{
    CC_SAFE_RELEASE(m_pProperties);
    if (m_bOwnTiles) std::free(m_pTiles);
}

CCDictionary* CCTMXLayerInfo::getProperties() { return m_pProperties; }

void CCTMXLayerInfo::setProperties(CCDictionary* properties)
{
    CC_SAFE_RETAIN(properties);
    CC_SAFE_RELEASE(m_pProperties);
    m_pProperties = properties;
}

void CCTMXLayerInfo::setTileData(std::uint32_t* tiles)
{
    if (m_bOwnTiles && m_pTiles != tiles) std::free(m_pTiles);
    m_pTiles = tiles;
    m_bOwnTiles = true;
}

}  // namespace engine
