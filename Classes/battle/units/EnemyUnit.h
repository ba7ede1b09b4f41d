#pragma once
// A minimal enemy-side unit: side 2. It answers the party queries like a monster and leaves the operations that characters and monsters implement abstract, so only a class that supplies them is made.
// Main thread only.

#include "Classes/battle/BattleUnit.h"

class EnemyUnit : public BattleUnit {
public:
    int getSide() override { return 2; }

protected:
    EnemyUnit() = default;
};
