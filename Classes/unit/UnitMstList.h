#pragma once
// The unit master in the least form the shared lookups need: per unit id the display name and
// the rarity. Records are filled by the master reader or directly by tests. Main thread only.

#include "engine/CCObject.h"

#include <map>
#include <string>

class UnitMst : public engine::CCObject {
public:
    // Autoreleased.
    static UnitMst* create(int unitId, const std::string& name, int rarity);

    virtual int getUnitId() const { return m_unitId; }
    virtual const std::string& getName() const { return m_name; }
    virtual int getRarity() const { return m_rarity; }

private:
    UnitMst() = default;

    int m_unitId = 0;
    std::string m_name;
    int m_rarity = 0;
};

class UnitMstList {
public:
    static UnitMstList* shared();
    ~UnitMstList();

    // Null for an unknown id.
    UnitMst* getUnit(int unitId) const;
    // Retains the record; a record already under its id is released.
    void addUnit(UnitMst* record);
    void clear();

private:
    UnitMstList() = default;

    std::map<int, UnitMst*> m_units;  // retained
};
