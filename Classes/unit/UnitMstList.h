#pragma once
// The unit master in the least form the shared lookups need: per unit id the display name and
// the rarity. Records are filled by the master reader or directly by tests. Main thread only.

#include "Classes/data/IdRecordTable.h"
#include "engine/CCObject.h"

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

struct UnitMstKey {
    int operator()(const UnitMst* record) const { return record->getUnitId(); }
};

// By unit id.
class UnitMstList : public IdRecordTable<UnitMst, int, UnitMstKey> {
public:
    static UnitMstList* shared();
};
