#pragma once
// The dungeon master in the least form the quest screens and the season-event checks need: a
// dungeon's id and the area, land and world it lies in, by dungeon id. Records are filled by
// the master reader or directly by tests. Main thread only.

#include "Classes/data/IdRecordTable.h"
#include "engine/CCObject.h"

class DungeonMst : public engine::CCObject {
public:
    // Autoreleased.
    static DungeonMst* create(int dungeonId, int areaId, int landId, int worldId);

    virtual int getKey() const { return getDungeonId(); }
    virtual int getDungeonId() const { return m_dungeonId; }
    virtual int getAreaId() const { return m_areaId; }
    virtual int getLandId() const { return m_landId; }
    virtual int getWorldId() const { return m_worldId; }

private:
    DungeonMst() = default;

    int m_dungeonId = 0;
    int m_areaId = 0;
    int m_landId = 0;
    int m_worldId = 0;
};

struct DungeonMstKey {
    int operator()(const DungeonMst* record) const { return record->getDungeonId(); }
};

class DungeonMstList : public IdRecordTable<DungeonMst, int, DungeonMstKey> {
public:
    static DungeonMstList* shared();

    // Null for an unknown dungeon.
    DungeonMst* getObject(int dungeonId) const { return get(dungeonId); }
    bool hasKey(int dungeonId) const { return get(dungeonId) != nullptr; }
};
