#include "engine/tilemap_parallax_nodes/CCTMXTilesetInfo.h"

#include <cmath>

#include "engine/tilemap_parallax_nodes/CCTMXLayerInfo.h"

namespace engine {

CCTMXTilesetInfo::~CCTMXTilesetInfo() = default;

CCRect CCTMXTilesetInfo::rectForGID(std::uint32_t gid) const
{
    const std::uint32_t id = (gid & kCCTMXTileIdMask) - m_uFirstGid;
    const float stepX = m_tTileSize.width + static_cast<float>(m_uSpacing);
    const float columns = (m_tImageSize.width - 2.0f * static_cast<float>(m_uMargin) + static_cast<float>(m_uSpacing)) / stepX;
    // Also covers a zero or negative step and a NaN: no column, no tile.
    if (!(columns >= 1.0f) || !std::isfinite(columns)) return CCRect();
    const std::uint32_t maxX = columns >= 4294967295.0f ? 0xFFFFFFFFu : static_cast<std::uint32_t>(columns);

    const float stepY = m_tTileSize.height + static_cast<float>(m_uSpacing);
    const float x = static_cast<float>(id % maxX) * stepX + static_cast<float>(m_uMargin);
    const float y = static_cast<float>(id / maxX) * stepY + static_cast<float>(m_uMargin);
    return CCRect(x, y, m_tTileSize.width, m_tTileSize.height);
}

}  // namespace engine
