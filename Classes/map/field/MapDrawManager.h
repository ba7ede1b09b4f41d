#pragma once
// What a field map needs to draw itself, as far as the map files fill it: the image-id list
// with its parallel texture list and the chip sheets among them, the kept map pack, the start
// fields of the pack header and the current map model, which `loadMap` builds from the pack.
//
// A pack is outside data: every count and length is checked against the bytes left before it
// is used, a map is built aside and only replaces the current map when its whole block read
// cleanly, and a refused map leaves the current one as it was. Main thread only.

#include "Classes/map/field/MapData.h"
#include "engine/CCObject.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

class AppendEventData;
class ByteArray;
namespace engine {
class CCTexture2D;
}


// The pack header: version, start fields, image entries and encounter-field ids.
struct MapPackHeader {
    int version = 0;
    int startMapId = 0;
    int startX = 0;
    int startY = 0;
    int startDirection = 0;
    std::vector<std::pair<int, std::string>> images;
    std::vector<int> encountFieldIds;
    int mapCount = 0;
};

// Reads the header from the start of the pack up to and including the map count, leaving the
// pack at the first map block. Without `keepLists` the image entries and encounter-field ids
// are walked and dropped. False with `error` on a short or lying header.
bool readMapPackHeader(ByteArray* pack, MapPackHeader& header, bool keepLists, std::string& error);
// The same for an event pack: start fields from version 1009 (start x and y -1 without them),
// the direction from 1022, no reserved int and no encounter-field list.
bool readEventPackHeader(ByteArray* pack, MapPackHeader& header, bool keepLists, std::string& error);
// The part of a path after its last "/" and before its last ".".
std::string baseFileName(const std::string& path);

class MapDrawManager : public engine::CCObject {
public:
    MapDrawManager();
    ~MapDrawManager() override;

    // The image index of an image id: its position in the id list, -1 when absent.
    int findImageIndex(int imageId) const;
    const std::vector<int>& getImageIds() const { return m_imageIds; }
    // Parallel to the id list; an entry is null when its image could not be loaded.
    const std::vector<engine::CCTexture2D*>& getTextures() const { return m_textures; }
    // The chip sheets (file names holding "mapchip"), each texture once; drawn unfiltered.
    const std::vector<engine::CCTexture2D*>& getAliasedTextures() const { return m_aliasedTextures; }
    // Appends an image entry: its texture is loaded from the bound archives by file name. A file
    // name holding "..", a leading "/" or a zero byte is refused, and an id already listed keeps
    // its first entry (each logged once); false then and nothing is appended.
    bool addImage(int imageId, const std::string& fileName);
    // Empties the id, texture and chip-sheet lists.
    void clearImages();

    // The kept map pack (retained), null when none.
    ByteArray* getMapFileData() const { return m_mapFileData; }
    void setMapFileData(ByteArray* pack);

    int getStartMapId() const { return m_startMapId; }
    void setStartMapId(int id) { m_startMapId = id; }
    int getStartX() const { return m_startX; }
    void setStartX(int x) { m_startX = x; }
    int getStartY() const { return m_startY; }
    void setStartY(int y) { m_startY = y; }
    int getStartDirection() const { return m_startDirection; }
    void setStartDirection(int direction) { m_startDirection = direction; }

    // The current map, null when none.
    MapData* getMapData() const { return m_mapData; }
    // Set when a map has been read; cleared when an event starts.
    bool isNewMap() const { return m_newMap; }
    void setNewMap(bool flag) { m_newMap = flag; }

    // Builds map `mapId` from the kept pack and makes it the current map. False, with the
    // current map unchanged and the reason in getLastError (and the log), when the pack has no
    // such map or its block is short, lying or inconsistent. A missing map also writes the
    // crash-report line "loadMapId:<id> not found. " with the place being played.
    bool loadMap(int mapId);
    const std::string& getLastError() const { return m_lastError; }

    // Drops the current map (the drawing's release comes with the map drawing).
    void clearMapData();

    // The event packs added to the maps, in the order they were loaded (retained).
    const std::vector<AppendEventData*>& getAppendedEvents() const { return m_appendedEvents; }
    void addAppendedEvents(AppendEventData* file);
    void clearAppendedEvents();
    // Adds the events of map `mapId` in the event pack to the current map: from version 1015
    // its cell attributes first replace the encounter areas of the current map's cells in
    // cell order (bytes beyond the map's cells are read and dropped), then its events are
    // appended, named after the pack's base file name. Nothing changes when the pack has no
    // such map, or when its block is short or lying (logged once); false then.
    bool readAppendedEvents(AppendEventData* file, int mapId);
    // readAppendedEvents for every added event pack, in order.
    void readAllAppendedEvents(int mapId);

protected:
    // A crash-report line, written once per cause and map.
    void crashReportOnce(const std::string& cause, int mapId, const std::string& line);
    // A log line, written once per text.
    void logOnce(const std::string& line);

private:
    MapData* readMapBlock(ByteArray* pack, int version, int mapId, int blockEnd);
    bool refuse(int mapId, const std::string& why);

    std::vector<int> m_imageIds;
    std::vector<engine::CCTexture2D*> m_textures;
    std::vector<engine::CCTexture2D*> m_aliasedTextures;
    ByteArray* m_mapFileData = nullptr;
    MapData* m_mapData = nullptr;
    bool m_newMap = false;
    int m_startMapId = 0;
    int m_startX = 0;
    int m_startY = 0;
    int m_startDirection = 0;
    std::string m_lastError;
    std::set<std::string> m_reported;
    std::vector<AppendEventData*> m_appendedEvents;
};
