#pragma once
// The player-level table: the cumulative experience a player needs to reach each level. For now
// a dictionary from level to that total which its loader (or a test) fills.

#include "Classes/data/GenericDictionary.h"
#include "engine/CCInteger.h"

class UserLevelMstList : public GenericDictionary<int, engine::CCInteger*> {
public:
    // The one table, made on first use.
    static UserLevelMstList* shared();

    // The experience total of the level; -1 for a level the table does not hold (above the
    // highest level).
    int getTotalExp(int level) const;
    // Stores the level's total, replacing an earlier one.
    void setTotalExp(int level, int totalExp);
    void clear();

private:
    UserLevelMstList() = default;
};
