#pragma once
// The controller of one battle, a node of the battle screen. Its tie to the screen and to the
// battle state, and the two parties it owns, so far: the constructor registers it with the
// battle state, the destructor releases the parties and runs the state's exit clear, which
// forgets it.

#include "engine/CCNode.h"

class BattleParty;
class BattleScene;

class BattleManager : public engine::CCNode {
public:
    // A manager for the screen (not retained), autoreleased and registered.
    static BattleManager* create(BattleScene* scene);
    ~BattleManager() override;

    // The screen that drives this battle.
    BattleScene* getBattleScene() const { return m_scene; }

    // The two sides, retained; set by the party builders.
    BattleParty* getPlayerParty() const { return m_playerParty; }
    void setPlayerParty(BattleParty* party);
    BattleParty* getEnemyParty() const { return m_enemyParty; }
    void setEnemyParty(BattleParty* party);

protected:
    explicit BattleManager(BattleScene* scene);

private:
    BattleScene* m_scene;  // not retained: the screen owns the manager
    BattleParty* m_playerParty = nullptr;
    BattleParty* m_enemyParty = nullptr;
};
