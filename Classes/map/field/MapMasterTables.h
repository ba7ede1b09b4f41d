#pragma once
// The field map's own master tables: town teleport points, image replacements chosen by
// switches, extra map resources of missions and towns, map objects of the minimap, and the
// area map's routes. The first two are read row by row through their index (with a group
// index by town and by (target kind, target id) in the index cache file); the other three are
// parsed whole through their row readers. `registerMapMasterTables` hands them to the master
// registry at start-up.

#include "Classes/data/GenericArray.h"
#include "Classes/data/GenericDictionary.h"
#include "Classes/data/MstDataDictionary.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/SeekableMstGroupedList.h"
#include "Classes/data/mst/MstRowResponse.h"
#include "Classes/ui/SortableObject.h"

#include <string>
#include <vector>

void registerMapMasterTables();

// --- Teleports ----------------------------------------------------------------------------

class TelepoMst : public engine::CCObject {
public:
    // The localised "MST_TELEPO_NAME_<id>" (the key itself when the text table lacks it).
    virtual std::string getName() const;
    virtual void setName(const std::string& name) { (void)name; }
    virtual int getTelepoId() const { return m_telepoId; }
    virtual void setTelepoId(int id) { m_telepoId = id; }
    // Handed to the player's map state when the point is used.
    virtual const std::string& getDestination() const { return m_destination; }
    virtual void setDestination(const std::string& text) { m_destination = text; }
    // Switches that must all be on for the point to be offered.
    virtual const std::string& getSwitchIds() const { return m_switchIds; }
    virtual void setSwitchIds(const std::string& ids) { m_switchIds = ids; }

private:
    int m_telepoId = 0;
    std::string m_destination;
    std::string m_switchIds;
};

// "F_TELEPO_MST": id "49DH3lnx", grouped by town "Gh92V3Tx".
class TelepoMstList : public SeekableMstGroupedList<TelepoMst> {
public:
    static TelepoMstList* shared();

    const char* getMstKey() override { return "F_TELEPO_MST"; }
    const char* getFileName() override { return "hl5ma8Py"; }
    const char* getDecodeKey() override { return "F_TELEPO_MST"; }
    // "G4L0YIB2" (dropped), "1XRtI2d9" destination, "juA0Z4m7" switches, "49DH3lnx" id.
    void setupObject(TelepoMst* telepo, const picojson::object& row) override;

    // The town's points in file order, autoreleased; null when the town has none.
    GenericArray<TelepoMst*>* getTelepoListByTown(int townId);
    GenericArray<TelepoMst*>* getTownTeleports(int townId) { return getTelepoListByTown(townId); }

private:
    TelepoMstList() : SeekableMstGroupedList("49DH3lnx", "Gh92V3Tx") {}
};

// --- Image replacements -------------------------------------------------------------------

class MapImageReplaceMst : public SortableObject {
public:
    int getSortValue() const override { return getPriority(); }
    virtual int getPriority() const { return m_priority; }
    virtual const std::string& getImageName() const { return m_imageName; }
    virtual void setImageName(const std::string& name) { m_imageName = name; }
    virtual const std::string& getSwitchIds() const { return m_switchIds; }
    virtual void setSwitchIds(const std::string& ids) { m_switchIds = ids; }
    virtual void setPriority(int priority) { m_priority = priority; }

private:
    int m_priority = 0;
    std::string m_imageName;
    std::string m_switchIds;
};

// Target kinds of a replacement.
enum MapImageReplaceTarget { kReplaceWorld = 0, kReplaceLand = 1, kReplaceArea = 2 };

// "F_IMAGE_SWITCHING_MST": id "E0kNly1S", grouped by the pair (target kind "89EvGKHx", target
// id "6uIYE15X"); rows once read stay cached until the index is reset.
class MapImageReplaceMstList
    : public SeekableMstGroupedList<MapImageReplaceMst, MstIntPair, SeekableMstCacheList<int, MapImageReplaceMst>> {
public:
    static MapImageReplaceMstList* shared();

    const char* getMstKey() override { return "F_IMAGE_SWITCHING_MST"; }
    const char* getFileName() override { return "T1nfc87f"; }
    const char* getDecodeKey() override { return "F_IMAGE_SWITCHING_MST"; }
    // "w7VR6ypY" priority, "7DTnc2Lt" image, "juA0Z4m7" switches.
    void setupObject(MapImageReplaceMst* replace, const picojson::object& row) override;

    // Of the target's rows, the one of the highest priority whose switches are all on; null
    // when the target has no rows (the master file is not opened then) or none applies.
    MapImageReplaceMst* findReplacement(int targetKind, int targetId);

private:
    MapImageReplaceMstList() : SeekableMstGroupedList("E0kNly1S", "89EvGKHx", "6uIYE15X") {}
};

MapImageReplaceMst* findMapImageReplacement(int targetKind, int targetId);

// --- Extra map resources --------------------------------------------------------------------

class MapExtResourceMst : public engine::CCObject {
public:
    // Switches that must all be on.
    virtual const std::string& getOnSwitchIds() const { return m_onSwitchIds; }
    virtual void setOnSwitchIds(const std::string& ids) { m_onSwitchIds = ids; }
    // Switches that, all on, exclude the record.
    virtual const std::string& getOffSwitchIds() const { return m_offSwitchIds; }
    virtual void setOffSwitchIds(const std::string& ids) { m_offSwitchIds = ids; }
    // Comma-separated map resource ids.
    virtual const std::string& getResourceIds() const { return m_resourceIds; }
    virtual void setResourceIds(const std::string& ids) { m_resourceIds = ids; }

private:
    std::string m_onSwitchIds;
    std::string m_offSwitchIds;
    std::string m_resourceIds;
};

// "F_MAP_EXT_RESOURCE_MST": the records of missions (target type 1) and of towns (type 2).
class MapExtResourceMstList : public engine::CCObject, public ParsableMstDataLoader {
public:
    enum TargetType { kMission = 1, kTown = 2 };

    static MapExtResourceMstList* shared();
    ~MapExtResourceMstList() override;

    const char* getMstKey() override { return "F_MAP_EXT_RESOURCE_MST"; }
    const char* getFileName() override { return "Ki17P6GJ"; }
    const char* getDecodeKey() override { return "F_MAP_EXT_RESOURCE_MST"; }
    ResponseData* createResponse() override;

    // Appends the record to its target's array (made on first use); other types are ignored.
    void add(int targetType, int targetId, MapExtResourceMst* record);
    void addRecord(int targetType, int targetId, MapExtResourceMst* record) { add(targetType, targetId, record); }
    // The target's records in file order; null for another type or a target without records.
    GenericArray<MapExtResourceMst*>* getResources(int targetType, int targetId) const;
    GenericArray<MapExtResourceMst*>* getRecords(int targetType, int targetId) const
    {
        return getResources(targetType, targetId);
    }
    // The map resource ids the target adds with the switches as they are: those of each record
    // whose off-switches are not all on and whose on-switches are all on, in record order.
    std::vector<int> getResourceIdsFor(int targetType, int targetId) const;
    void clear();

private:
    MapExtResourceMstList();
    GenericDictionary<int, GenericArray<MapExtResourceMst*>*>* dictionaryFor(int targetType) const;

    GenericDictionary<int, GenericArray<MapExtResourceMst*>*>* m_missions = nullptr;
    GenericDictionary<int, GenericArray<MapExtResourceMst*>*>* m_towns = nullptr;
};

// "Lxj5u3WB" target type and "6uIYE15X" target id (held for the row, 0 at its start),
// "a3u6d1re" on-switches, "ECcDwp14" off-switches, "Y4PER0gB" resource ids. The table is
// emptied when the part begins.
class MapExtResourceMstResponse : public MstRowResponse<MapExtResourceMst> {
public:
    explicit MapExtResourceMstResponse(int option = 0) : MstRowResponse(option) {}
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

private:
    int m_targetType = 0;
    int m_targetId = 0;
};

// --- Map objects ----------------------------------------------------------------------------

class MapObjectMst : public engine::CCObject {
public:
    virtual int getKey() const { return m_id; }
    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    // The localised "MST_MAP_OBJECT_NAME_<id>".
    virtual std::string getName() const;
    virtual void setName(const std::string& name) { (void)name; }
    // 1 an icon, 2 a rectangle on the minimap.
    virtual int getMinimapKind() const { return m_minimapKind; }
    virtual void setMinimapKind(int kind) { m_minimapKind = kind; }
    // The icon's frame name, or "r:g:b:a" of the rectangle.
    virtual const std::string& getMinimapText() const { return m_minimapText; }
    virtual void setMinimapText(const std::string& text) { m_minimapText = text; }

private:
    int m_id = 0;
    int m_minimapKind = 0;
    std::string m_minimapText;
};

// "F_MAP_OBJECT_MST" by id.
class MapObjectMstList : public MstDataDictionary<int, MapObjectMst*>, public ParsableMstDataLoader {
public:
    static MapObjectMstList* shared();
    const char* getMstKey() override { return "F_MAP_OBJECT_MST"; }
    const char* getFileName() override { return "5h01zxh3"; }
    const char* getDecodeKey() override { return "F_MAP_OBJECT_MST"; }
    ResponseData* createResponse() override;

private:
    MapObjectMstList() = default;
};

// "0KuEZj4h" id, "G4L0YIB2" (dropped), "89EvGKHx" minimap kind, "25oxcKwN" minimap text; the
// table is emptied when the part begins.
class MapObjectMstResponse : public MstRowResponse<MapObjectMst> {
public:
    explicit MapObjectMstResponse(int option = 0) : MstRowResponse(option) {}
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};

// --- Routes ---------------------------------------------------------------------------------

class MapRouteMst : public engine::CCObject {
public:
    virtual int getKey() const { return m_id; }
    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    // "x:y" points joined by ","; the area map moves along them from the first.
    virtual const std::string& getRoute() const { return m_route; }
    virtual void setRoute(const std::string& route) { m_route = route; }
    virtual int getRouteValue() const { return m_routeValue; }
    virtual void setRouteValue(int value) { m_routeValue = value; }

private:
    int m_id = 0;
    std::string m_route;
    int m_routeValue = 0;
};

// "F_MAP_ROUTE_MST" by id.
class MapRouteMstList : public MstDataDictionary<int, MapRouteMst*>, public ParsableMstDataLoader {
public:
    static MapRouteMstList* shared();
    const char* getMstKey() override { return "F_MAP_ROUTE_MST"; }
    const char* getFileName() override { return "T3v9VROu"; }
    const char* getDecodeKey() override { return "F_MAP_ROUTE_MST"; }
    ResponseData* createResponse() override;

private:
    MapRouteMstList() = default;
};

// "AVE2m0TD" id, "5BD2EqeT" route, "5IscaBG0" value. With option 0 the table is emptied when the
// part begins; another option adds the rows to the routes already held.
class MapRouteMstResponse : public MstRowResponse<MapRouteMst> {
public:
    explicit MapRouteMstResponse(int option = 0) : MstRowResponse(option) {}
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
