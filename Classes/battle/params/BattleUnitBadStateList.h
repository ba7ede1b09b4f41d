#pragma once
// The unit's status ailments: at most one per kind, in the order of infliction (the entries).
// Adding sets the default count and recovery values by the owner's kind; ticking (once per side
// end for every unit of both parties) counts down, ends ailments whose count reaches exactly 0
// and rolls natural recovery on the owner's generator; the owner's turn end marks them
// (markAll) and takes the poison and hex damage. Main thread only.

#include "Classes/battle/params/BattleUnitBadState.h"
#include "Classes/battle/units/BattleUnitOwnedList.h"

#include <string>

class zvGlobalHexStatus;

class BattleUnitBadStateList : public BattleUnitOwnedList {
public:
    explicit BattleUnitBadStateList(BattleUnit* owner);

    engine::CCArray* getAilments() const { return getEntries(); }

    // Nothing for an owner below 1 HP; otherwise replaces an ailment of the kind. Turns 0 take
    // the default of the owner's kind; outside the owner's side's turn the count gains one and
    // the grace is or-ed with 1.
    void addAilment(int kind, int turns, int effectDelay, BattleUnit* caster, bool showEffect);
    void addAilmentQuietly(int kind) { addAilment(kind, 0, 0, getOwner(), false); }
    void addAilmentShown(int kind, BattleUnit* caster) { addAilment(kind, 0, 0, caster, true); }
    // Lays a hex (kind 25): 2 × turns ticks, plus 1 outside the owner's side's turn; groups
    // "a&b;c" of buff kinds. The new hex, or null for an owner below 1 HP.
    zvGlobalHexStatus* addHexAilment(int turns, int effectDelay, int damagePerStack, const std::string& groupsText,
                                     BattleUnit* caster, bool showEffect);
    // Kind -1 removes every ailment.
    void removeAilment(int kind);
    void clearAilments() { removeAilment(-1); }
    bool hasAilment(int kind) const { return findAilment(kind) != nullptr; }
    BattleUnitBadState* findAilment(int kind) const;
    bool hasAnyAilment() const { return getCount() != 0; }

    void update();
    void markAll();
    // One side end: every count above 0 goes down; a count of exactly 0 ends the ailment, one
    // still above 0 ends when the owner's recovery roll succeeds.
    void tickTurns();
    // At the owner's side end: 0 for a defeated or absent owner; otherwise 10 % of the maximum
    // HP per poison plus every ailment's turn-end damage (truncated); then the ailments that end
    // with their owner's turn at count 1 are removed.
    int takeTurnEndDamage();

    // The list's record: the ailments' records joined by "&". restore reads it back, building
    // each ailment by its kind; a malformed record is skipped and logged, the others restore.
    std::string getSaveText() const;
    void restore(const std::string& text);

private:
    void addBuilt(BattleUnitBadState* state);
};
