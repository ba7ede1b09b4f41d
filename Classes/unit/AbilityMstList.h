#pragma once
// The ability master in the least form the learn-skill lists need: an ability's kind, its
// repeat marker (the character '1' lets an ability of kind 1 be listed more than once) and the
// unit ids it is restricted to (comma-separated; empty for every unit), by ability id. Main
// thread only.

#include "Classes/data/IdRecordTable.h"
#include "engine/CCObject.h"

#include <string>

class AbilityMst : public engine::CCObject {
public:
    // Autoreleased.
    static AbilityMst* create(int id, int kind, char repeatMarker, const std::string& unitRestriction);

    virtual int getId() const { return m_id; }
    virtual int getKind() const { return m_kind; }
    virtual char getRepeatMarker() const { return m_repeatMarker; }
    virtual const std::string& getUnitRestriction() const { return m_unitRestriction; }
    // True when the ability is restricted to a list of unit ids that lacks `unitId`.
    bool isRestrictedFrom(int unitId) const;

private:
    AbilityMst() = default;

    int m_id = 0;
    int m_kind = 0;
    char m_repeatMarker = '0';
    std::string m_unitRestriction;
};

class AbilityMstList : public IdRecordTable<AbilityMst, int, RecordIdKey> {
public:
    static AbilityMstList* shared();
};
