#pragma once
// The worlds of the place hierarchy (worlds hold lands, lands areas, areas dungeons), read from
// the master file "F_WORLD_MST" through their row reader and kept by world id. Main thread
// only, except that the row reader fills the table while a file or answer is parsed.

#include "Classes/data/MstDataDictionary.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/net/BaseResponse.h"
#include "engine/CCObject.h"

#include <string>

class WorldMst : public engine::CCObject {
public:
    // Autoreleased, every field 0 or empty.
    static WorldMst* create();
    // Autoreleased, with the id and kind given.
    static WorldMst* create(int id, int kind);

    virtual int getKey() const { return m_worldId; }
    virtual int getWorldId() const { return m_worldId; }
    virtual void setWorldId(int id) { m_worldId = id; }
    // The localised sub-text "MST_DUNGEONS_NAME_" + id (worlds share the dungeons' prefix); the
    // row's own name is dropped.
    virtual std::string getName() const;
    virtual void setName(const std::string& name) { (void)name; }
    // An integer no row key sets.
    virtual int getExtraNumber() const { return m_extraNumber; }
    virtual void setExtraNumber(int value) { m_extraNumber = value; }
    // 1 for the main world, whose places are remembered as the world-map position.
    virtual int getKind() const { return m_kind; }
    virtual void setKind(int kind) { m_kind = kind; }
    virtual std::string getSwitchList() const { return m_switchList; }
    virtual void setSwitchList(const std::string& list) { m_switchList = list; }

    int getId() const { return m_worldId; }

    // The world map image (a name from the row; screens resolve it inside the resource root).
    std::string imagePath;

private:
    WorldMst() = default;

    int m_worldId = 0;
    int m_extraNumber = 0;
    int m_kind = 0;
    std::string m_switchList;
};

class WorldMstList : public MstDataDictionary<int, WorldMst*>, public ParsableMstDataLoader {
public:
    static WorldMstList* shared();

    const char* getMstKey() override { return "F_WORLD_MST"; }
    const char* getFileName() override { return "JLxQW68j"; }
    const char* getDecodeKey() override { return "F_WORLD_MST"; }
    ResponseData* createResponse() override;

    // Null for an unknown world.
    WorldMst* get(int worldId) const { return objectForKey(worldId); }
    // Stores the world under its id, replacing one of that id.
    void add(WorldMst* world);
    void clear() { removeAllObjects(); }

    // Lets the player's places (UserState) learn a world's kind from this table.
    static void installWorldTypeLookup();
    // Puts the table in the master-data manager's row of its file (start-up).
    static void registerTable();

private:
    WorldMstList() = default;
};

// With option 0 the table is emptied when the part begins; otherwise rows are merged. Fields:
// "9Pb24aSy" id, "dw2nvP3r" kind (text that is not a number reads 0), "juA0Z4m7" switch list,
// "7DTnc2Lt" image (refused, empty and logged once, when it names a path); "G4L0YIB2" (the
// name) and unknown keys are dropped. At the row's last field
// the world replaces any of its id. Always true.
class WorldMstResponse : public BaseResponse {
public:
    explicit WorldMstResponse(int option = 0) : BaseResponse(option) {}
    ~WorldMstResponse() override;
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

private:
    WorldMst* m_record = nullptr;  // retained while its row is read
};

// Whether the world's kind is 1; a world id without a record counts as kind 1.
bool isWorldKind1(int worldId);
