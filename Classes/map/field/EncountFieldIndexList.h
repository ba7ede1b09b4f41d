#pragma once
// The encounter fields of the map pack being played: a cell's encounter area is an index into
// this list, and the entry names the encounter-field master record. Filled by the map files'
// reader when a pack is opened. One list for the process; main thread only.

#include "engine/CCArray.h"
#include "engine/CCObject.h"

class EncountFieldIndex : public engine::CCObject {
public:
    explicit EncountFieldIndex(int encountFieldId) : m_encountFieldId(encountFieldId) {}
    virtual int getEncountFieldId() const { return m_encountFieldId; }
    virtual void setEncountFieldId(int id) { m_encountFieldId = id; }

private:
    int m_encountFieldId;
};

class EncountFieldIndexList : public engine::CCObject {
public:
    static EncountFieldIndexList* shared();

    // The entry at `index`; null when the index is negative or not below the count.
    EncountFieldIndex* at(int index) const;
    unsigned count() const { return m_entries->count(); }
    void add(int encountFieldId);
    void clear() { m_entries->removeAllObjects(); }

private:
    EncountFieldIndexList();
    engine::CCArray* m_entries;
};
