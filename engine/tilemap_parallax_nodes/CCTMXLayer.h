#pragma once

// One layer of a tile map: a sprite batch node holding one textured quad per non-empty cell,
// cut from the layer's tileset image. Quads are written into the batch node's atlas through
// one reused sprite, so a layer has no sprite per tile. Orthogonal, isometric and hexagonal
// placement, the flip bits of global tile ids, a vertex-z mode for depth sorting
// ("cc_vertexz") and an alpha-test shader ("cc_alpha_func") chosen by layer properties.

#include <cstdint>
#include <string>

#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/support/ccCArray.h"

namespace engine {

class CCDictionary;
class CCSprite;
class CCString;
class CCTMXLayerInfo;
class CCTMXMapInfo;
class CCTMXTilesetInfo;

class CCTMXLayer : public CCSpriteBatchNode {
public:
    CCTMXLayer();
    ~CCTMXLayer() override;

    /// Null when the layer cannot be made.
    static CCTMXLayer* create(CCTMXTilesetInfo* tilesetInfo, CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo);
    /// Takes the layer record's cells over (the record no longer frees them). A record without
    /// cells (data in an encoding that is not read) gives an empty layer.
    bool initWithTilesetInfo(CCTMXTilesetInfo* tilesetInfo, CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo);

    virtual const CCSize& getLayerSize();
    virtual void setLayerSize(const CCSize& size);
    virtual const CCSize& getMapTileSize();
    virtual void setMapTileSize(const CCSize& size);
    virtual std::uint32_t* getTiles();
    virtual void setTiles(std::uint32_t* tiles);
    virtual CCTMXTilesetInfo* getTileSet();
    virtual void setTileSet(CCTMXTilesetInfo* tileSet);
    virtual unsigned int getLayerOrientation();
    virtual void setLayerOrientation(unsigned int orientation);
    virtual CCDictionary* getProperties();
    virtual void setProperties(CCDictionary* properties);

    /// A layer takes no children.
    void addChild(CCNode* child, int zOrder, int tag) override;
    /// For a tile sprite placed in this layer (its atlas index names the quad): empties the
    /// cell, removes the quad and detaches the sprite. Anything else is left to the batch node.
    void removeChild(CCNode* child, bool cleanup) override;
    using CCSpriteBatchNode::addChild;
    using CCSpriteBatchNode::removeChild;

    /// Builds one quad per non-empty cell. Without a tileset or a texture nothing is drawn.
    void setupTiles();

    /// The cell's bottom-left corner in points.
    CCPoint positionAt(const CCPoint& cell);
    int vertexZForPos(const CCPoint& cell);
    /// The layer's own offset (in tiles) in pixels.
    CCPoint calculateLayerOffset(const CCPoint& offset);
    /// The layer's property as a string object, or null.
    CCString* propertyNamed(const char* name);

    const std::string& getLayerName() const { return m_sLayerName; }
    std::uint32_t getMinGID() const { return m_uMinGID; }
    std::uint32_t getMaxGID() const { return m_uMaxGID; }
    bool isUsingAutomaticVertexZ() const { return m_bUseAutomaticVertexZ; }
    /// For each quad of the atlas, in atlas order, the cell index (x + y x width) it shows.
    const ccCArray* getAtlasIndexArray() const { return m_pAtlasIndexArray; }

private:
    void parseInternalProperties();
    /// False when the atlas has no room left for the tile.
    bool appendTileForGID(std::uint32_t gid, const CCPoint& cell);
    CCSprite* reusedTileWithRect(const CCRect& rect);
    void setupTileSprite(CCSprite* sprite, const CCPoint& cell, std::uint32_t gid);

    CCSize m_tLayerSize;
    CCSize m_tMapTileSize;
    std::uint32_t* m_pTiles = nullptr;  ///< owned (malloc'ed)
    CCTMXTilesetInfo* m_pTileSet = nullptr;  ///< retained
    unsigned int m_uLayerOrientation = 0;
    CCDictionary* m_pProperties = nullptr;  ///< retained
    std::string m_sLayerName;
    std::uint8_t m_cOpacity = 255;
    std::uint32_t m_uMinGID = 0;
    std::uint32_t m_uMaxGID = 0;
    int m_nVertexZvalue = 0;
    bool m_bUseAutomaticVertexZ = false;
    CCSprite* m_pReusedTile = nullptr;  ///< retained
    ccCArray* m_pAtlasIndexArray = nullptr;  ///< owned
    float m_fContentScaleFactor = 1.0f;
};

}  // namespace engine
