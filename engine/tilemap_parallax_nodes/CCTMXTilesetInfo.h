#pragma once

// One tileset of a tile map: which global tile ids it holds and where they lie in its image.

#include <cstdint>
#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {

class CCTMXTilesetInfo : public CCObject {
public:
    std::string m_sName;
    std::uint32_t m_uFirstGid = 0;
    CCSize m_tTileSize;        ///< pixels
    std::uint32_t m_uSpacing = 0;  ///< pixels between tiles
    std::uint32_t m_uMargin = 0;   ///< pixels around the tiles
    std::string m_sSourceImage;    ///< path of the tileset image
    CCSize m_tImageSize;       ///< pixels; filled in by the layer once the image is loaded

    CCTMXTilesetInfo() = default;
    ~CCTMXTilesetInfo() override;

    /// The tile's rectangle in the tileset image, in pixels with the origin at the top left.
    /// The flip bits of the id are ignored. An image too narrow for a single column of tiles
    /// holds no tile: every id then answers the empty rectangle.
    CCRect rectForGID(std::uint32_t gid) const;
};

}  // namespace engine
