#pragma once
// The controller of one battle, a node of the battle screen. Only its tie to the screen and to
// the battle state so far: the constructor registers it with the battle state, the destructor
// runs the state's exit clear, which forgets it.

#include "engine/CCNode.h"

class BattleScene;

class BattleManager : public engine::CCNode {
public:
    // A manager for the screen (not retained), autoreleased and registered.
    static BattleManager* create(BattleScene* scene);
    ~BattleManager() override;

    // The screen that drives this battle.
    BattleScene* getBattleScene() const { return m_scene; }

protected:
    explicit BattleManager(BattleScene* scene);

private:
    BattleScene* m_scene;  // not retained: the screen owns the manager
};
