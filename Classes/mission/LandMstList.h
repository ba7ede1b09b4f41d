#pragma once
// The land master in the least form the land screen needs: a land's name, by land id. Main
// thread only.

#include "Classes/data/IdRecordTable.h"
#include "engine/CCObject.h"

#include <string>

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

class LandMstList : public IdRecordTable<LandMst, int, RecordIdKey> {
public:
    static LandMstList* shared();
};
