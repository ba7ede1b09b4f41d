#pragma once

// One layer of a tile map as read from the file: its size, its decoded cells and its
// properties. The map node hands the cells over to the layer node it builds.

#include <cstdint>
#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {

class CCDictionary;

/// The flip bits of a global tile id and the mask of the id itself; 0 is an empty cell.
constexpr std::uint32_t kCCTMXTileHorizontalFlag = 0x80000000u;
constexpr std::uint32_t kCCTMXTileVerticalFlag = 0x40000000u;
constexpr std::uint32_t kCCTMXTileDiagonalFlag = 0x20000000u;
constexpr std::uint32_t kCCTMXTileIdMask = 0x1FFFFFFFu;

class CCTMXLayerInfo : public CCObject {
public:
    CCDictionary* m_pProperties = nullptr;  ///< retained, created empty
    std::string m_sName;
    CCSize m_tLayerSize;  ///< tiles
    /// Global ids, row by row from the top row, `layerSize` width x height of them (malloc'ed);
    /// null until the layer's data is decoded.
    std::uint32_t* m_pTiles = nullptr;
    bool m_bVisible = true;
    std::uint8_t m_cOpacity = 255;
    bool m_bOwnTiles = true;  ///< true: this record frees `m_pTiles`
    std::uint32_t m_uMinGID = 100000;
    std::uint32_t m_uMaxGID = 0;
    CCPoint m_tOffset;  ///< tiles

    CCTMXLayerInfo();
    ~CCTMXLayerInfo() override;

    virtual CCDictionary* getProperties();
    virtual void setProperties(CCDictionary* properties);

    /// Replaces the cells (taking `tiles`, malloc'ed, over), freeing the old ones when owned.
    void setTileData(std::uint32_t* tiles);
};

}  // namespace engine
