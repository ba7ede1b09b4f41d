#pragma once
// The unit's buffs: every buff in the order added (the entries) and the active ones, chosen by
// refresh: per kind, per group key the strongest buff, and every source-7 buff. Totals, tests
// and icons read the active buffs only. Created with its owner and emptied by it.
//
// Durations count ticks, two per round: a buff stores 2 × turns, plus 1 when granted outside
// its owner's side's turn, unless it counts whole turns (kind 203), which lose a turn only at
// the ends of their owner's side's turns. tickTurns runs once per side end for every unit of
// both parties; the owner's turn end only marks its buffs (markAll). A negative count never
// expires. Sums use the saturating helpers. Main thread only.

#include "Classes/battle/params/BattleUnitBuff.h"
#include "Classes/battle/units/BattleUnitOwnedList.h"

#include <string>
#include <vector>

class BattleUnitBuffList : public BattleUnitOwnedList {
public:
    explicit BattleUnitBuffList(BattleUnit* owner);
    ~BattleUnitBuffList() override;

    // Every buff, in the order added (the entries array itself).
    engine::CCArray* getBuffs() const { return getEntries(); }
    unsigned int getBuffCount() const { return getCount(); }
    bool isDirty() const { return m_dirty; }

    // --- Adding ---
    // Rolls the owner's stat-down resistance for the lowering kinds (5/43 ATK, 6/44 DEF, 7/45
    // INT, 8/10/46 MND) when asked; a successful roll adds nothing and answers null. Otherwise
    // the new buff, appended, announced to the owner and the list refreshed.
    BattleUnitBuff* addBuff(int kind, int source, const std::string& valuesText, int turns, int effectDelay,
                            int groupKey, BattleUnit* grantingUnit, bool rollResistance);
    BattleUnitBuff* addBuffValue(int kind, int source, int value, int turns, int effectDelay, int groupKey,
                                 BattleUnit* grantingUnit);
    BattleUnitBuff* addBuffFloat(int kind, int source, int turns, int effectDelay, int groupKey, float value);
    BattleUnitBuff* addBuffValueNow(int kind, int source, int value, int turns, int groupKey);
    BattleUnitBuff* addBuffFloatNow(int kind, int source, int turns, int groupKey, float value);
    BattleUnitBuff* addBuffTextNow(int kind, int source, const std::string& valuesText, int turns, int groupKey);
    // A copy granted by this list's owner: the other buff's ticks halved back into turns (a
    // whole-turn buff's count as it is); nothing when that leaves less than one turn.
    BattleUnitBuff* addBuffCopy(BattleUnitBuff* buff);

    // --- Per frame and per turn ---
    void update();
    void refresh();
    void tickTurns();
    void markAll();

    // --- Removals ---
    // Out of the buffs; the next frame's refresh updates the active set and calls the hooks.
    void removeKind(int kind);
    void removeSource(int source);
    void removeBuffs(engine::CCArray* buffs);
    // Selection 1 the non-lowering buffs, 2 the non-raising ones, any other every buff. Below 1
    // the count removes every match; otherwise min(count, matches) chosen one after the other by
    // randomInt (the battle's "os" stream). Each removed buff calls the deactivation hook.
    void removeMatching(int selection, bool dispellableOnly, bool includeKind48, bool includeSource6,
                        bool includeSource7, int count);
    void dispel(int selection, int count) { removeMatching(selection, true, false, false, false, count); }
    void removeAll() { removeMatching(0, false, true, true, true, 0); }
    void removeAllButSource7() { removeMatching(0, false, true, true, false, 0); }

    // --- Queries on the active buffs ---
    engine::CCArray* getActiveBuffs() const { return m_active; }
    bool hasActiveKind(int kind) const { return getActiveBuff(kind) != nullptr; }
    BattleUnitBuff* getActiveBuff(int kind) const;
    // A new autoreleased array.
    engine::CCArray* getActiveBuffsOfKind(int kind) const;
    BattleUnitBuff* findActiveBuff(int kind, int source) const;
    bool hasActiveBuff(int kind, int source) const { return findActiveBuff(kind, source) != nullptr; }
    // Whether some buff of the source was granted by the caster.
    bool hasBuffFromCaster(int source, BattleUnit* caster) const;
    // The float sum of item `index` over the active buffs of the kind.
    float getTotal(int kind, int index) const;
    // A new autoreleased array of the matches among all buffs.
    engine::CCArray* findMatching(int selection, bool dispellableOnly, bool includeKind48, bool includeSource6,
                                  bool includeSource7) const;
    // The first buff of greatest strength; a later one wins only when strictly stronger.
    static BattleUnitBuff* getStrongest(engine::CCArray* buffs);

    // --- Totals ---
    int sumAtkPercent() const { return capPercent(1, 5); }
    int sumDefPercent() const { return capPercent(2, 6); }
    int sumIntPercent() const { return capPercent(3, 7); }
    int sumMndPercent() const { return capPercent(4, 8); }
    int sumMagicMndPercent() const { return truncToInt(getTotal(9, 0) + getTotal(10, 0)); }
    int sumAtkFlat() const { return truncToInt(getTotal(39, 0)); }
    int sumDefFlat() const { return truncToInt(getTotal(40, 0)); }
    int sumIntFlat() const { return truncToInt(getTotal(41, 0)); }
    int sumMndFlat() const { return truncToInt(getTotal(42, 0)); }
    int sumMaxHpPercent() const { return truncToInt(getTotal(49, 0)); }
    int sumMaxHpFlat() const { return truncToInt(getTotal(50, 0)); }
    int sumMaxMpPercent() const { return truncToInt(getTotal(51, 0)); }
    int sumMaxMpFlat() const { return truncToInt(getTotal(52, 0)); }
    int sumKind62() const { return truncToInt(getTotal(62, 0)); }
    int sumIfPresent(int kind) const { return hasActiveKind(kind) ? truncToInt(getTotal(kind, 0)) : 0; }
    int sumHpRegen() const { return truncToInt(getTotal(20, 0)); }
    int sumMpRegen() const { return truncToInt(getTotal(22, 0)); }
    // Element 1 to 8: the raising kind 22 + e and the lowering kind 30 + e.
    int sumElementResist(int element) const;
    // Item 0 of the first active buff of kind 11 + ailment; 0 without one.
    float getAilmentResistance(int ailment) const;
    // Kinds 204, 57 and 58: the kind's total appended when above 0; a copy answers.
    std::vector<int> appendKindTotal(std::vector<int>& values, int kind) const;
    // 22 + e for element 1 to 8, or 23 to 30 for element 0; the vector cleared first unless
    // appending.
    static void elementResistKinds(std::vector<int>& kinds, int element, bool append);
    bool hasActiveLowering() const;
    bool hasActiveRaising() const;
    bool hasAtkUp() const { return hasActiveKind(1) || hasActiveKind(39); }
    bool hasIntUp() const { return hasActiveKind(3) || hasActiveKind(41); }
    bool hasAtkDown() const { return hasActiveKind(5) || hasActiveKind(43); }
    bool hasDefDown() const { return hasActiveKind(6) || hasActiveKind(44); }
    bool hasMaxHpUp() const { return hasActiveKind(49) || hasActiveKind(50); }
    bool hasMaxMpUp() const { return hasActiveKind(51) || hasActiveKind(52); }

    // --- Restoring a saved record ---
    // Entries joined by "&", fields each followed by ":": kind, values (","), source, stored
    // count, then optionally marked, whole turns, dispellable, granting side and party index,
    // group key. Removes every buff first. An entry with fewer than four fields is skipped and
    // logged once per text; the others restore.
    void restore(BattleUnit* owner, const std::string& text);

private:
    static int truncToInt(float value);
    int capPercent(int upKind, int downKind) const;
    bool matches(BattleUnitBuff* buff, int selection, bool dispellableOnly, bool includeKind48, bool includeSource6,
                 bool includeSource7) const;
    void removeBuffAt(BattleUnitBuff* buff);
    void announceDeactivated(BattleUnitBuff* buff);

    engine::CCArray* m_active = nullptr;
    bool m_dirty = false;
};

// The raid battles' buff list: the same list.
class BattleUnitRaidBuffList : public BattleUnitBuffList {
public:
    explicit BattleUnitRaidBuffList(BattleUnit* owner) : BattleUnitBuffList(owner) {}
};
