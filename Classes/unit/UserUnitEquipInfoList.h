#pragma once
// The equipment the player's units wear, as one list; one process-wide reference to it is
// kept and replaced as a whole when an answer brings a new list. Main thread only.

#include "engine/CCArray.h"

class UserUnitEquipInfoList : public engine::CCArray {
public:
    // Empty, autoreleased.
    static UserUnitEquipInfoList* create();
};

// Releases the list held before, keeps `list` (retained when not null) and returns it.
UserUnitEquipInfoList* setUserUnitEquipInfoList(UserUnitEquipInfoList* list);
// The list held, or null.
UserUnitEquipInfoList* getUserUnitEquipInfoList();
