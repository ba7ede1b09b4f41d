#pragma once

// The reader of TMX tile maps (the Tiled editor's XML format). It listens to the engine's XML
// event parser and turns a map file, and the external tileset files it names, into plain
// records: orientation and sizes, tilesets, layers with their decoded cells, object groups
// with their objects, and the properties of map, layers, tiles, groups and objects.
//
// A file is refused (formatWithTMXFile answers null, and one line saying why is logged) when
// it is not well-formed XML, has no "map" element, places a known element outside the element
// that must hold it (a "data" outside a "layer", a "tile" outside a "tileset", ...), names an
// external tileset from inside an external tileset, names a tileset file or image outside
// the resource and data folders (an absolute path, or ".." climbing out), or holds layer data that is not valid
// Base64, does not inflate, or is not exactly one 32-bit id per cell. Elements the reader does
// not know are skipped together with everything inside them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"
#include "engine/support/CCSAXParser.h"

namespace engine {

class CCArray;
class CCDictionary;

enum {
    CCTMXOrientationOrtho = 0,
    CCTMXOrientationHex = 1,
    CCTMXOrientationIso = 2,
};

/// The owner of the next "property" element.
enum {
    TMXPropertyNone = 0,
    TMXPropertyMap = 1,
    TMXPropertyLayer = 2,
    TMXPropertyObjectGroup = 3,
    TMXPropertyObject = 4,
    TMXPropertyTile = 5,
};

/// How the current layer's data is stored (bit flags).
enum {
    TMXLayerAttribNone = 1 << 0,
    TMXLayerAttribBase64 = 1 << 1,
    TMXLayerAttribGzip = 1 << 2,
    TMXLayerAttribZlib = 1 << 3,
};

class CCTMXMapInfo : public CCObject, public CCSAXDelegator {
public:
    /// Layers larger than this many cells are refused.
    static constexpr std::uint64_t kMaxLayerCells = std::uint64_t{1} << 24;

    /// Reads the map at the name's full path. Null (and a log line) when it is refused.
    static CCTMXMapInfo* formatWithTMXFile(const char* tmxFile);

    CCTMXMapInfo();
    ~CCTMXMapInfo() override;

    virtual int getOrientation() const;
    virtual void setOrientation(int orientation);
    virtual const CCSize& getMapSize() const;
    virtual void setMapSize(const CCSize& size);
    virtual const CCSize& getTileSize() const;
    virtual void setTileSize(const CCSize& size);
    virtual CCArray* getLayers();
    virtual void setLayers(CCArray* layers);
    virtual CCArray* getTilesets();
    virtual void setTilesets(CCArray* tilesets);
    virtual CCArray* getObjectGroups();
    virtual void setObjectGroups(CCArray* groups);
    virtual int getParentElement() const;
    virtual void setParentElement(int element);
    virtual std::uint32_t getParentGID() const;
    virtual void setParentGID(std::uint32_t gid);
    virtual int getLayerAttribs() const;
    virtual void setLayerAttribs(int attribs);
    virtual bool getStoringCharacters() const;
    virtual void setStoringCharacters(bool storing);
    virtual CCDictionary* getProperties();
    virtual void setProperties(CCDictionary* properties);

    void startElement(void* ctx, const char* name, const char** attributes) override;
    void endElement(void* ctx, const char* name) override;
    void textHandler(void* ctx, const char* text, int length) override;

    /// Parses the file at the name's full path into this map info; also used for external
    /// tileset files while the map is read. False when the file is refused.
    bool parseXMLFile(const char* file);

    /// Per global tile id (integer keys), the dictionary of that tile's properties.
    CCDictionary* getTileProperties();
    void setTileProperties(CCDictionary* tileProperties);

    const std::string& getTMXFileName() const { return m_sTMXFileName; }
    const std::string& getCurrentString() const { return m_sCurrentString; }
    /// Why the last parse was refused; empty when it was not.
    const std::string& getLastError() const { return m_sLastError; }

protected:
    void internalInit(const char* tmxFile, const char* resourcePath);

private:
    void fail(const std::string& reason);
    bool allowedHere(const std::string& element) const;
    std::string pathBesideMapFile(const std::string& source);
    void startTileset(const std::string& source, const std::string& firstGid, const char** attributes);
    void finishLayerData();

    int m_nOrientation = CCTMXOrientationOrtho;
    CCSize m_tMapSize;
    CCSize m_tTileSize;
    CCArray* m_pLayers = nullptr;
    CCArray* m_pTilesets = nullptr;
    CCArray* m_pObjectGroups = nullptr;
    int m_nParentElement = TMXPropertyNone;
    std::uint32_t m_uParentGID = 0;
    int m_nLayerAttribs = TMXLayerAttribNone;
    bool m_bStoringCharacters = false;
    CCDictionary* m_pProperties = nullptr;
    std::string m_sTMXFileName;
    std::string m_sResources;
    std::string m_sCurrentString;
    CCDictionary* m_pTileProperties = nullptr;
    std::uint32_t m_uCurrentFirstGID = 0;

    // Where the reader stands: the open known elements of the file being read, the depth
    // inside an unknown element being skipped, and whether an external tileset is being read.
    std::vector<std::string> m_elementStack;
    int m_nSkipDepth = 0;
    int m_nExternalDepth = 0;
    bool m_bSawMap = false;
    std::string m_sLastError;
};

}  // namespace engine
