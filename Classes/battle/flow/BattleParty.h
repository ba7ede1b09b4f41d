#pragma once
// One side of a battle: its units in the order they were added (never re-sorted), with the
// lookups the battle asks of a whole side. This is the record and its non-virtual lookups; the
// side's virtual operations come with the concrete parties. The manager creates a party, holds
// the only reference and releases it. Main thread only.
//
// Every scan re-reads the count on each step, so a party whose units change during a scan stops
// at the new end. Lookups that find nothing answer null; array lookups answer an empty array.
//
// Forwarding names: findUnitByPartyIndex is getUnitByPartyIndex, findUnitByPosition(slot, 0) is
// getUnitAtSlot(slot, false), findUnitByGroupOrder is getUnit.

#include "engine/CCObject.h"

#include <cstdint>
#include <string>

class BattleUnit;
namespace engine {
class CCArray;
}

class BattleParty : public engine::CCObject {
public:
    ~BattleParty() override;

    // The side's leader object (the player side's command holder while commands are taken);
    // null in the plain record.
    virtual engine::CCObject* getPartyLeaderObject() const { return nullptr; }
    // Whether the side is drawn mirrored; false in the plain record.
    virtual bool isMirrored() const { return false; }

    // The units array itself (not a copy).
    engine::CCArray* getUnits() const { return m_units; }

    int getUnitCount() const;
    // Null when the index, taken as unsigned, is not below the count.
    BattleUnit* getUnit(int index) const;
    // A new retained array holding the units; the caller releases it.
    engine::CCArray* copyUnits() const;
    // The first unit whose party index equals the argument.
    BattleUnit* getUnitByPartyIndex(int index) const;
    // Among the units at the formation slot (dead ones skipped when asked): the first, except
    // that a later living unit replaces an earlier dead one.
    BattleUnit* getUnitAtSlot(int slot, bool skipDead) const;
    // New autoreleased arrays: the units with HP above 0; the targetable units.
    engine::CCArray* getLivingUnits() const;
    engine::CCArray* getTargetableUnits() const;
    // Sets the unit's order number to the count of units not dead already here, then appends it.
    void addUnit(BattleUnit* unit);
    // The units not dead get 0, 1, 2 … in array order; dead units keep theirs.
    void renumberLivingUnits();

    BattleUnit* findUnitByPartyIndex(int index) const { return getUnitByPartyIndex(index); }
    BattleUnit* findUnitByPosition(int slot, bool skipDead) const { return getUnitAtSlot(slot, skipDead); }
    BattleUnit* findUnitByGroupOrder(int index) const { return getUnit(index); }

    // The record's fields.
    std::int64_t getCounter() const { return m_counter; }
    void setCounter(std::int64_t counter) { m_counter = counter; }
    int getTeamLevel() const { return m_teamLevel; }
    void setTeamLevel(int level) { m_teamLevel = level; }
    std::string getOwnerName() const { return m_ownerName; }
    void setOwnerName(const std::string& name) { m_ownerName = name; }
    std::string getExtraText() const { return m_extraText; }
    void setExtraText(const std::string& text) { m_extraText = text; }
    BattleUnit* getSelectedUnit() const { return m_selectedUnit; }
    void setSelectedUnit(BattleUnit* unit) { m_selectedUnit = unit; }
    int getSideCounter() const { return m_sideCounter; }
    void setSideCounter(int counter) { m_sideCounter = counter; }
    float getScale() const { return m_scale; }
    void setScale(float scale) { m_scale = scale; }
    int getSideValueA() const { return m_sideValueA; }
    void setSideValueA(int value) { m_sideValueA = value; }
    int getSideValueB() const { return m_sideValueB; }
    void setSideValueB(int value) { m_sideValueB = value; }
    int getSideValueC() const { return m_sideValueC; }
    void setSideValueC(int value) { m_sideValueC = value; }
    int getSummonGauge() const { return m_summonGauge; }
    void setSummonGauge(int gauge) { m_summonGauge = gauge; }
    bool isHoldTurn() const { return m_holdTurn; }
    void setHoldTurn(bool hold) { m_holdTurn = hold; }
    int getTurnValue() const { return m_turnValue; }
    void setTurnValue(int value) { m_turnValue = value; }
    int getModeValue() const { return m_modeValue; }
    void setModeValue(int value) { m_modeValue = value; }

protected:
    BattleParty();

private:
    template <class Keep>
    engine::CCArray* collect(Keep keep) const;

    engine::CCArray* m_units;
    std::int64_t m_counter = 0;
    int m_teamLevel = 0;
    std::string m_ownerName;
    std::string m_extraText;
    BattleUnit* m_selectedUnit = nullptr;  // not retained
    int m_sideCounter = 0;
    float m_scale = 1.0f;
    int m_sideValueA = 0;
    int m_sideValueB = 0;
    int m_sideValueC = 0;
    int m_summonGauge = 0;
    bool m_holdTurn = false;
    int m_turnValue = 0;
    int m_modeValue = 0;
};
