#pragma once
// The world and land masters in the least form the shared queries need: a world has a kind
// value, a land a name. Records by id, filled by the master reader or by tests. Main thread
// only.

#include "engine/CCObject.h"

#include <map>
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

// Records of one master by id, retained.
template <class T>
class IdRecordTable {
public:
    ~IdRecordTable() { clear(); }
    // Null for an unknown id.
    T* get(int id) const
    {
        auto it = m_records.find(id);
        return it == m_records.end() ? nullptr : it->second;
    }
    // A record of an id already stored replaces it.
    void add(T* record)
    {
        if (record == nullptr) return;
        record->retain();
        T*& slot = m_records[record->getId()];
        if (slot != nullptr) slot->release();
        slot = record;
    }
    void clear()
    {
        for (auto& entry : m_records) entry.second->release();
        m_records.clear();
    }

private:
    std::map<int, T*> m_records;
};

class WorldMstList : public IdRecordTable<WorldMst> {
public:
    static WorldMstList* shared();
};

class LandMstList : public IdRecordTable<LandMst> {
public:
    static LandMstList* shared();
};

// Whether the world's kind is 1; a world id without a record counts as kind 1.
bool isWorldKind1(int worldId);
