#pragma once
// The world and land masters in the least form the shared queries need: a world has a kind
// value, a land a name. Records by id, filled by the master reader or by tests. Main thread
// only.

#include "Classes/data/IdRecordTable.h"
#include "engine/CCObject.h"

#include <string>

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

class LandMst : public engine::CCObject {
public:
    // Autoreleased.
    static LandMst* create(int id, const std::string& name);

    virtual int getId() const { return m_id; }
    virtual const std::string& getName() const { return m_name; }

private:
    LandMst() = default;

    int m_id = 0;
    std::string m_name;
};

class WorldMstList : public IdRecordTable<WorldMst, int, RecordIdKey> {
public:
    static WorldMstList* shared();
};

class LandMstList : public IdRecordTable<LandMst, int, RecordIdKey> {
public:
    static LandMstList* shared();
};

// Whether the world's kind is 1; a world id without a record counts as kind 1.
bool isWorldKind1(int worldId);
