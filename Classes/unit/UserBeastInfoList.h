#pragma once
// The player's summoned beasts in the order the server gives them. Main thread only.

#include "Classes/data/GenericArray.h"
#include "Classes/unit/UserBeastInfo.h"

#include <string>

class UserBeastInfoList : public GenericArray<UserBeastInfo*> {
public:
    static UserBeastInfoList* shared();

    // The first beast with the id; null when the player has none.
    UserBeastInfo* findBeast(int beastId) const;
    // Every beast's unit link becomes empty.
    void clearUnitLinks();
};
