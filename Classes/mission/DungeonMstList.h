#pragma once
// The dungeons, the places whose missions are played, each in an area of a land of a world. The
// master file "F_DUNGEON_MST" is large, so it is not parsed whole: the table keeps an index
// from dungeon id to the row's place in the file, reads a row when the dungeon is first asked
// for and keeps the record. Beside the index it keeps the dungeons placed on the land and area
// maps (placement 1) per land and per area, in file order, and saves both lists after the
// index in the table's index cache. Main thread only.

#include "Classes/data/GenericArray.h"
#include "Classes/data/MstIndexCache.h"
#include "Classes/data/SeekableMstDataList.h"
#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

#include <string>
#include <vector>

class DungeonMst : public engine::CCObject {
public:
    DungeonMst() = default;
    // Autoreleased, with the ids given and every other field 0 or empty.
    static DungeonMst* create(int dungeonId, int areaId, int landId, int worldId);

    virtual int getKey() const { return getDungeonId(); }
    virtual int getDungeonId() const { return m_dungeonId; }
    virtual void setDungeonId(int id) { m_dungeonId = id; }
    // The localised sub-text "MST_DUNGEONS_NAME_" + id; the row's own name is dropped.
    virtual std::string getName() const;
    virtual void setName(const std::string& name) { (void)name; }
    virtual int getSortValue() const { return m_sortValue; }
    virtual void setSortValue(int value) { m_sortValue = value; }
    virtual int getWorldId() const { return m_worldId; }
    virtual void setWorldId(int id) { m_worldId = id; }
    virtual int getLandId() const { return m_landId; }
    virtual void setLandId(int id) { m_landId = id; }
    virtual int getAreaId() const { return m_areaId; }
    virtual void setAreaId(int id) { m_areaId = id; }
    // Where the dungeon's marker stands on the area map, in points of the map image.
    virtual const engine::CCPoint& getMapPosition() const { return m_mapPosition; }
    virtual void setMapPosition(const engine::CCPoint& position) { m_mapPosition = position; }
    // The icon table's id of the dungeon's icon.
    virtual int getIconId() const { return m_iconId; }
    virtual void setIconId(int id) { m_iconId = id; }
    // The dungeon exists for the player only while this switch list is on.
    virtual std::string getOpenSwitches() const { return m_openSwitches; }
    virtual void setOpenSwitches(const std::string& list) { m_openSwitches = list; }
    // The dungeon's resource ids, separated by ",".
    virtual std::string getResourceIds() const { return m_resourceIds; }
    virtual void setResourceIds(const std::string& ids) { m_resourceIds = ids; }
    // The map route (the dotted path on the area map) leading to the dungeon; 0 for none.
    virtual int getRouteId() const { return m_routeId; }
    virtual void setRouteId(int id) { m_routeId = id; }
    virtual int getExtraNumber() const { return m_extraNumber; }
    virtual void setExtraNumber(int value) { m_extraNumber = value; }
    // 1 for a dungeon placed on the land and area maps; others are reached another way (gates).
    virtual int getPlacement() const { return m_placement; }
    virtual void setPlacement(int placement) { m_placement = placement; }
    // While this list is off the area map draws neither the marker nor the route.
    virtual const std::string& getDisplaySwitches() const { return m_displaySwitches; }
    virtual void setDisplaySwitches(const std::string& list) { m_displaySwitches = list; }
    virtual int getExtraNumber2() const { return m_extraNumber2; }
    virtual void setExtraNumber2(int value) { m_extraNumber2 = value; }
    virtual int getExtraNumber3() const { return m_extraNumber3; }
    virtual void setExtraNumber3(int value) { m_extraNumber3 = value; }
    // The dungeon's image, a name from the row (screens resolve it inside the resource root).
    virtual std::string getMapImage() const { return m_mapImage; }
    virtual void setMapImage(const std::string& name) { m_mapImage = name; }
    // "1,<town id>,<map id>,<x:y>": entering the dungeon opens that town map at that place
    // (the gate screen's dungeon list reads it too); empty for an ordinary dungeon.
    virtual std::string getWarpTarget() const { return m_warpTarget; }
    virtual void setWarpTarget(const std::string& target) { m_warpTarget = target; }

private:
    int m_dungeonId = 0;
    int m_sortValue = 0;
    int m_worldId = 0;
    int m_landId = 0;
    int m_areaId = 0;
    engine::CCPoint m_mapPosition;
    int m_iconId = 0;
    std::string m_openSwitches;
    std::string m_resourceIds;
    int m_routeId = 0;
    int m_extraNumber = 0;
    int m_placement = 0;
    std::string m_displaySwitches;
    int m_extraNumber2 = 0;
    int m_extraNumber3 = 0;
    std::string m_mapImage;
    std::string m_warpTarget;
};

// "x:y" read as a point through the bounded splitter: a missing or unreadable part is 0 and
// pieces after the second are ignored.
engine::CCPoint pointFromColonText(const std::string& text);

class DungeonMstList : public SeekableMstDataLoader<int, DungeonMst> {
public:
    static DungeonMstList* shared();

    const char* getMstKey() override { return "F_DUNGEON_MST"; }
    const char* getFileName() override { return "1Bj4oy5Q"; }
    const char* getDecodeKey() override { return "F_DUNGEON_MST"; }

    // The row's dungeon id; a dungeon of placement 1 also joins its land's and area's lists
    // (the first row of an id only, as the index keeps the first).
    int getKey(const picojson::object& row) override;
    // Fields: "U9iHsau3" id, "Z0EN6jSh" sort value, "9Pb24aSy" world, "Esxe71j3" land,
    // "uv60hgDW" area, "MxLFKZ13" map position "x:y", "0HUPxDf1" icon, "juA0Z4m7" open
    // switches, "q4f9IdMs" resource ids, "DutE7B3F" route, "DYTx1Is3", "69fVGgcI" and
    // "zF6QIY2r" extra numbers, "rFd5CiV2" placement, "U9hr20s7" display switches, "7DTnc2Lt"
    // image (refused, empty and logged once, when it names a path), "RB8zTc9G" warp target;
    // the name and unknown keys are dropped; numbers that do not parse read 0.
    void setupObject(DungeonMst* dungeon, const picojson::object& row) override;
    // The key index, then the land lists, then the area lists; a short or corrupt section
    // refuses the cache (the loader then rebuilds the index from the file).
    bool readCache(std::istream& in) override;
    void writeCache(std::ostream& out) override;
    void resetIndex() override;
    // Indexed or held (a record read keeps its index entry, so clearing the records never
    // makes a dungeon unreadable).
    bool hasKey(const int& dungeonId) override;

    // The records of the land's or area's placed dungeons in file order, reading the file at
    // most once; empty, never null, for a land or area without any.
    GenericArray<DungeonMst*>* getDungeonsOfLand(int landId);
    GenericArray<DungeonMst*>* getDungeonsOfArea(int areaId);

    // Holds a record without a file (tests, and answers that bring a dungeon with them): it
    // replaces a held one of its id and, placed (placement 1) and new, joins its lists.
    void add(DungeonMst* dungeon);
    // Empties the index, the records and the lists.
    void clear() { resetIndex(); }

    // Puts the table in the master-data manager's row of its file (start-up).
    static void registerTable();

private:
    DungeonMstList() = default;
    void addToGroups(int dungeonId, int landId, int areaId);

    MstIntGroups m_dungeonsByLand;
    MstIntGroups m_dungeonsByArea;
};
