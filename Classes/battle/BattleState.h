#pragma once
// The state of the running battle, one for the whole process. Only the registered manager and
// the screen reached through it so far. Main thread only.

class BattleManager;
class BattleScene;

class BattleState {
public:
    // The one state, created on first use with no manager.
    static BattleState* shared();

    // The registered manager or null.
    BattleManager* getBattleManager() const { return m_battleManager; }
    // Called only by the manager's constructor.
    void setBattleManager(BattleManager* manager) { m_battleManager = manager; }
    // The running battle's screen: the registered manager's, or null without one.
    BattleScene* getBattleScene() const;
    // The clear run when a battle screen is left for good: forgets the manager.
    void clearForExit();

private:
    BattleState() = default;
    BattleState(const BattleState&) = delete;
    BattleState& operator=(const BattleState&) = delete;

    BattleManager* m_battleManager = nullptr;  // not retained
};
