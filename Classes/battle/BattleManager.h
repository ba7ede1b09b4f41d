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

    // Command permissions. The battle scene's rules seal command kinds; until they come with the
    // battle flow, a kind is sealed only by setSealed. Each test answers whether the kind is
    // permitted.
    enum class CommandKind { Commands, Magic, Ability, Beast, LimitBurst, Special };
    virtual bool permits(CommandKind kind) const { return !m_sealed[static_cast<int>(kind)]; }
    void setSealed(CommandKind kind, bool sealed) { m_sealed[static_cast<int>(kind)] = sealed; }
    // The command refresh after a dropped command: the menus rebuild; the answer is the
    // refresh's result (true until the menus come with the battle screens).
    virtual bool refreshCommands() { return true; }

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
    bool m_sealed[6] = {};
};
