#pragma once
// The least magic and ability master records the learn-skill lists need, and their tables by
// id. A magic has a category (white, black, green, blue) and a rank; an ability has a kind, a
// repeat marker (the character '1' lets an ability of kind 1 be listed more than once) and the
// unit ids it is restricted to (comma-separated; empty for every unit). Main thread only.

#include "Classes/data/IdRecordTable.h"
#include "engine/CCObject.h"

#include <string>

class MagicMst : public engine::CCObject {
public:
    // Autoreleased.
    static MagicMst* create(int id, int category, int rank);

    virtual int getId() const { return m_id; }
    virtual int getCategory() const { return m_category; }
    virtual int getRank() const { return m_rank; }

private:
    MagicMst() = default;

    int m_id = 0;
    int m_category = 0;
    int m_rank = 0;
};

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

class MagicMstList : public IdRecordTable<MagicMst, int, RecordIdKey> {
public:
    static MagicMstList* shared();
};

class AbilityMstList : public IdRecordTable<AbilityMst, int, RecordIdKey> {
public:
    static AbilityMstList* shared();
};
