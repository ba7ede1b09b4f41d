#pragma once
// The player unit of alliance battles (main and sub party): side 1. Its deck number, shift mark and availability come with the alliance battles.
// Main thread only.

#include "Classes/battle/units/PlayerUnit.h"

class AlliancePlayerUnit : public PlayerUnit {
public:
    static AlliancePlayerUnit* create() { return createBattleUnit<AlliancePlayerUnit>(); }

protected:
    AlliancePlayerUnit() = default;
    friend AlliancePlayerUnit* createBattleUnit<AlliancePlayerUnit>();
};
