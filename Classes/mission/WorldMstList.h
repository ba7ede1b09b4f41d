#pragma once
// The world master in the least form the shared queries need: a world's kind value, by world
// id. Records are filled by the master reader or by tests. Main thread only.

#include "Classes/data/IdRecordTable.h"
#include "engine/CCObject.h"

class WorldMst : public engine::CCObject {
public:
    // Autoreleased.
    static WorldMst* create(int id, int kind);

    virtual int getId() const { return m_id; }
    virtual int getKind() const { return m_kind; }

private:
    WorldMst() = default;

    int m_id = 0;
    int m_kind = 0;
};

class WorldMstList : public IdRecordTable<WorldMst, int, RecordIdKey> {
public:
    static WorldMstList* shared();

    // Lets the player's places (UserState) learn a world's kind from this table.
    static void installWorldTypeLookup();
};

// Whether the world's kind is 1; a world id without a record counts as kind 1.
bool isWorldKind1(int worldId);
