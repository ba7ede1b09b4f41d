#pragma once
// The magic master in the least form the learn-skill lists need: a magic's category (white,
// black, green, blue) and its rank, by magic id. Main thread only.

#include "Classes/data/IdRecordTable.h"
#include "engine/CCObject.h"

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

class MagicMstList : public IdRecordTable<MagicMst, int, RecordIdKey> {
public:
    static MagicMstList* shared();
};

