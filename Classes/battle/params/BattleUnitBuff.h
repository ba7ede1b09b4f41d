#pragma once
// One buff of a unit: its kind, remaining ticks, source and parameter texts, with the kind
// table's display data (class, icon frame and sheet, description number) and its strength,
// by which buffs of one kind are ranked. Main thread only.
//
// Sources: 0 plain, 1, 2 and 6 by the kind of skill that granted it, 3 an HP-threshold passive,
// 5 a song of a singing unit; 6 and 7 survive the generic removals unless asked for, 7 is always
// active and shows icon frame 24.

#include "Classes/battle/params/BattleUnitState.h"

#include <string>
#include <vector>

// One row of the buff kind table.
struct BuffKindRow {
    int kind;
    int buffClass;    // 1 raising, 2 lowering, 3 special, 4 only kind 48, 0 the filler rows
    int iconFrame;    // -1 none
    int iconSheet;    // 1 up, 2 down, 0 none
    int descNumber;
};

class BattleUnitBuff : public BattleUnitState {
public:
    static BattleUnitBuff* create();
    ~BattleUnitBuff() override;

    // The 133 rows of the kind table, in table order.
    static const std::vector<BuffKindRow>& kindTable();

    // BattleUnitState display operations. The icon is the row's frame of the up or down sheet;
    // a row without a sheet, or a sheet that cannot be loaded, gives none.
    engine::CCSprite* getIcon(bool fresh) override;
    engine::CCSprite* getListIcon() override;
    // Marks the visual as shown (the owner's appearance, tint and buff-effect visuals come with
    // the unit's appearance code).
    void playAppliedEffect() override;
    void reattachIcon() override { reattachCachedIcon(); }
    // The localised key "BUFF_DESC_" + the row's description number.
    std::string getDescription() override;

    // In slot order after the state's.
    virtual BattleUnit* getGrantingUnit() const { return m_grantingUnit; }
    virtual void setGrantingUnit(BattleUnit* unit) { m_grantingUnit = unit; }
    virtual bool countsWholeTurnsFlag() const { return m_countsWholeTurns; }
    virtual void setCountsWholeTurns(bool value) { m_countsWholeTurns = value; }
    virtual bool isDispellable() const { return m_dispellable; }
    virtual void setDispellable(bool value) { m_dispellable = value; }
    virtual int getGroupKey() const { return m_groupKey; }
    virtual void setGroupKey(int key) { m_groupKey = key; }

    int getKind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    int getTurns() const { return m_turns; }
    void setTurns(int turns) { m_turns = turns; }
    int getSource() const { return m_source; }
    void setSource(int source) { m_source = source; }

    // The text split at "," (empty pieces vanish; an empty text or one blank gives none).
    void setValuesText(const std::string& text);
    // The values joined by ","; empty without values.
    std::string getValuesText() const;
    const std::vector<std::string>& getValues() const { return m_values; }
    // Item i as a decimal int; 0 without item i.
    int getIntValue(int index) const;
    // Replaces an existing item with the value's decimal text; no item, no change.
    void setIntValue(int index, int value);

    // The kind's row (the first of its kind, row 0 for an unknown kind), moved to the variant
    // row of kinds 215 (item 0) and 216 and 217 (item 0 + 1); a variant outside the kind's own
    // rows keeps the kind's first row.
    const BuffKindRow& getTableRow() const;
    int getBuffClass() const { return getTableRow().buffClass; }
    int getIconSheet() const { return getTableRow().iconSheet; }
    // 24 for a source-7 buff, else the row's frame; cached.
    int getIconFrame();
    bool isClassOne() const { return getBuffClass() == 1; }
    bool isClassTwo() const { return getBuffClass() == 2; }
    bool isClassThree() const { return getBuffClass() == 3; }
    // False for kind 48's row and for sources 6 and 7.
    bool isPlainlyRemovable() const;

    // The rank among buffs of one kind: item 0 (negated for class 2), or the kind's strength
    // item for kinds 200, 201, 202, 203 and 215 (0 when the record is too short).
    int getStrength() const;

    // One tick: a count below 1 stays; a whole-turn buff counts down only in its owner's side's
    // turn, any other buff on every call.
    void tickTurn();

private:
    BattleUnitBuff() = default;
    static engine::CCSprite* makeIcon(BattleUnitState* state);

    int m_kind = 0;
    int m_turns = 0;
    int m_source = 0;
    std::vector<std::string> m_values;
    int m_iconFrame = -1;
    BattleUnit* m_grantingUnit = nullptr;  // not retained
    bool m_countsWholeTurns = false;
    bool m_dispellable = true;
    int m_groupKey = 0;
};

// The process-wide description lists of the buffs, made on first use. Main thread only.
class BuffDescList : public BattleStateDescTexts {
public:
    static BuffDescList* shared();

private:
    BuffDescList() = default;
};
