#pragma once

// The node that shows a TMX tile map: one CCTMXLayer child per visible layer of the file, in
// file order (z order and tag 0, 1, 2 ...), with the map's object groups and properties kept
// for the game to read.

#include "engine/CCNode.h"

namespace engine {

class CCArray;
class CCDictionary;
class CCTMXLayer;
class CCTMXLayerInfo;
class CCTMXMapInfo;
class CCTMXTilesetInfo;

class CCTMXTiledMap : public CCNode {
public:
    CCTMXTiledMap() = default;
    ~CCTMXTiledMap() override;

    /// Null when the file is refused or a layer cannot be made.
    static CCTMXTiledMap* create(const char* tmxFile);
    bool initWithTMXFile(const char* tmxFile);

    virtual const CCSize& getMapSize();
    virtual void setMapSize(const CCSize& size);
    virtual const CCSize& getTileSize();
    virtual void setTileSize(const CCSize& size);
    virtual int getMapOrientation();
    virtual void setMapOrientation(int orientation);
    virtual CCArray* getObjectGroups();
    virtual void setObjectGroups(CCArray* groups);
    virtual CCDictionary* getProperties();
    virtual void setProperties(CCDictionary* properties);

    /// Per global tile id, the dictionary of that tile's properties.
    CCDictionary* getTileProperties() { return m_pTileProperties; }

private:
    bool buildWithMapInfo(CCTMXMapInfo* mapInfo);
    CCTMXLayer* parseLayer(CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo);
    CCTMXTilesetInfo* tilesetForLayer(CCTMXLayerInfo* layerInfo, CCTMXMapInfo* mapInfo);

    CCSize m_tMapSize;
    CCSize m_tTileSize;
    int m_nMapOrientation = 0;
    CCArray* m_pObjectGroups = nullptr;     ///< retained
    CCDictionary* m_pProperties = nullptr;  ///< retained
    CCDictionary* m_pTileProperties = nullptr;  ///< retained
};

}  // namespace engine
