#pragma once
// The common part of the lists a battle unit creates and owns (buffs, ailments, passives,
// attached effects): the owning unit (not retained) and the entries in the order they were
// added. Each list's own rules come with its class. Main thread only.

#include "engine/CCArray.h"
#include "engine/CCObject.h"

class BattleUnit;

class BattleUnitOwnedList : public engine::CCObject {
public:
    ~BattleUnitOwnedList() override { m_entries->release(); }

    BattleUnit* getOwner() const { return m_owner; }
    engine::CCArray* getEntries() const { return m_entries; }
    unsigned int getCount() const { return m_entries->count(); }
    void clear() { m_entries->removeAllObjects(); }

protected:
    explicit BattleUnitOwnedList(BattleUnit* owner) : m_owner(owner) { m_entries->init(); }

private:
    BattleUnit* m_owner;
    engine::CCArray* m_entries = new engine::CCArray();
};
