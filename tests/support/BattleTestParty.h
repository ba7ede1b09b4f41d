#pragma once
// A plain party for battle tests: the record and its lookups with nothing of a concrete side.

#include "Classes/battle/flow/BattleParty.h"

namespace testsupport {

class BattleTestParty : public BattleParty {
public:
    static BattleTestParty* create()
    {
        auto* party = new BattleTestParty();
        party->autorelease();
        return party;
    }
};

}  // namespace testsupport
