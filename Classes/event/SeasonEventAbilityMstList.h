#pragma once
// The season-event abilities in the least form the ability checks need: an ability's id, its
// type and its value. Filled by the master reader or directly by tests. Main thread only.

#include "Classes/data/MstDataArray.h"
#include "engine/CCObject.h"

class SeasonEventAbilityMst : public engine::CCObject {
public:
    // Autoreleased.
    static SeasonEventAbilityMst* create(int id, int typeId, int value);

    int getId() const { return m_id; }
    int getTypeId() const { return m_typeId; }
    int getValue() const { return m_value; }

private:
    SeasonEventAbilityMst() = default;

    int m_id = 0;
    int m_typeId = 0;
    int m_value = 0;
};

class SeasonEventAbilityMstList : public MstDataArray<SeasonEventAbilityMst*> {
public:
    static SeasonEventAbilityMstList* shared();
    // The first ability with the id; null when there is none.
    SeasonEventAbilityMst* findById(int id) const;

private:
    SeasonEventAbilityMstList();
};
