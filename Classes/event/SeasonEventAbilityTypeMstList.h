#pragma once
// The season-event ability types in the least form the ability checks need: a type's id, its
// kind (1 a stat bonus) and its parameter. Filled by the master reader or directly by tests.
// Main thread only.

#include "Classes/data/MstDataArray.h"
#include "engine/CCObject.h"

class SeasonEventAbilityTypeMst : public engine::CCObject {
public:
    // Autoreleased.
    static SeasonEventAbilityTypeMst* create(int id, int kind, int parameter);

    int getId() const { return m_id; }
    int getKind() const { return m_kind; }
    int getParameter() const { return m_parameter; }

private:
    SeasonEventAbilityTypeMst() = default;

    int m_id = 0;
    int m_kind = 0;
    int m_parameter = 0;
};

class SeasonEventAbilityTypeMstList : public MstDataArray<SeasonEventAbilityTypeMst*> {
public:
    static SeasonEventAbilityTypeMstList* shared();
    // The first type with the id; null when there is none.
    SeasonEventAbilityTypeMst* findById(int id) const;

private:
    SeasonEventAbilityTypeMstList();
};
