#pragma once
// The player's units by the id the server gives them. Main thread only.

#include "Classes/data/GenericDictionary.h"
#include "Classes/unit/UnitInfoBase.h"

class UserUnitInfoList : public GenericDictionary<int, UnitInfoBase*> {
public:
    static UserUnitInfoList* shared();

    // Gives the reward counts the number of units of a unit id (reward type 10).
    static void installRewardCountSource();
};

// How many units of `list` have the unit id; 0 for a null or empty list.
int countUnitsWithId(engine::CCDictionary* list, int unitId);
