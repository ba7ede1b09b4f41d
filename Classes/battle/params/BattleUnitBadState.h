#pragma once
// One status ailment of a unit: its kind (1 poison, 2 blindness, 3 sleep, 4 silence, 5
// paralysis, 6 confusion, 7 sickness, 8 petrifaction; 25 the hex), the remaining ticks (a
// negative count never changes), the count at infliction and the natural-recovery parameters.
// The base's caster holds the inflicting unit. Main thread only.

#include "Classes/battle/params/BattleUnitState.h"

#include <string>
#include <vector>

class BattleUnitBadState : public BattleUnitState {
public:
    static BattleUnitBadState* create();
    ~BattleUnitBadState() override;

    // BattleUnitState display operations. The icon is frame kind - 1 of the ailment sheet; a
    // sheet that cannot be loaded gives none.
    engine::CCSprite* getIcon(bool fresh) override;
    engine::CCSprite* getListIcon() override;
    // Marks the visual as shown (the tints of kinds 1, 2 and 7 come with the unit's appearance).
    void playAppliedEffect() override;
    void reattachIcon() override { reattachCachedIcon(); }
    // The localised key "BAD_STATE_DESC_" + (kind - 1).
    std::string getDescription() override;

    // In slot order after the state's.
    virtual bool isGlobal() const { return false; }
    virtual int getTurnEndDamage() const { return 0; }
    // Appends the record: caster side, caster index ("none" each without a caster), kind, turns,
    // initial turns, recovery base, growth and grace, each followed by ":".
    virtual void appendSaveText(std::string& text) const;
    // Reads the record's fields (at least eight; false and nothing changed otherwise). The caster
    // is looked up by side and party slot.
    virtual bool restore(const std::vector<std::string>& fields, BattleUnit* owner);
    virtual int getInitialTurns() const { return m_initialTurns; }
    virtual void setInitialTurns(int turns) { m_initialTurns = turns; }
    virtual int getRecoveryBase() const { return m_recoveryBase; }
    virtual void setRecoveryBase(int percent) { m_recoveryBase = percent; }
    virtual int getRecoveryGrowth() const { return m_recoveryGrowth; }
    virtual void setRecoveryGrowth(int growth) { m_recoveryGrowth = growth; }
    virtual int getRecoveryGrace() const { return m_recoveryGrace; }
    virtual void setRecoveryGrace(int grace) { m_recoveryGrace = grace; }
    virtual int getEndsWithOwnTurn() const { return m_endsWithOwnTurn; }
    virtual void setEndsWithOwnTurn(int ends) { m_endsWithOwnTurn = ends; }

    int getKind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    int getTurns() const { return m_turns; }
    void setTurns(int turns) { m_turns = turns; }
    // Sets the count and the count at infliction.
    void initTurns(int turns);
    // A count above 0 goes down by one.
    void tickTurn();
    bool isUntouched() const { return m_turns == m_initialTurns; }

    // The natural-recovery chance after a tick: once the grace ticks have passed,
    // int(base + 0.5 × (elapsed - grace) × growth) percent; 0 in the owner's side's turn and
    // before the grace has passed.
    int getRecoveryChance(bool ownSideTurn) const;

protected:
    BattleUnitBadState() = default;
    static engine::CCSprite* makeIcon(BattleUnitState* state);
    // The first eight fields; shared by the hex record.
    bool restoreCommon(const std::vector<std::string>& fields, BattleUnit* owner);
    void appendCommon(std::string& text) const;

private:
    int m_kind = 0;
    int m_turns = 0;
    int m_initialTurns = 0;
    int m_recoveryBase = 0;
    int m_recoveryGrowth = 0;
    int m_recoveryGrace = 0;
    int m_endsWithOwnTurn = 0;
};

// The process-wide description lists of the ailments, made on first use. Main thread only.
class BadStateDescList : public BattleStateDescTexts {
public:
    static BadStateDescList* shared();

private:
    BadStateDescList() = default;
};
