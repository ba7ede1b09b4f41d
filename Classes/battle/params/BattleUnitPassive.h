#pragma once
// The unit's passive abilities: a flat list of typed records (the entries, in the order added).
// Readers ask for the records of one type and combine one item: summed with a cap, the largest,
// or summed under a condition on the owner's equipment or tags. Sums are taken in float as the
// records give them and truncated through truncToInt32. Main thread only.
//
// Stat indexes of the conversion: 1 ATK, 2 DEF, 3 INT, 4 MND, 5 HP, 6 MP.

#include "Classes/battle/params/BattlePassiveParam.h"
#include "Classes/battle/units/BattleUnitOwnedList.h"

class BattleUnitPassive : public BattleUnitOwnedList {
public:
    explicit BattleUnitPassive(BattleUnit* owner);

    void add(BattlePassiveParam* param);
    engine::CCArray* getParams() const { return getEntries(); }

    // A new autoreleased array of the records of the type, in list order.
    engine::CCArray* getParamsOfType(int type) const;
    bool hasType(int type) const { return findParam(type) != nullptr; }
    BattlePassiveParam* findParam(int type) const;
    // The float sum of item `index`; a cap above 0 limits it.
    static float sumValues(engine::CCArray* params, int index, float cap);
    float sumOfType(int type, int index, float cap) const { return sumValues(getParamsOfType(type), index, cap); }
    // The largest item `index` (0 for an empty array).
    static int maxValue(engine::CCArray* params, int index);
    int maxValueOfType(int type, int index) const { return maxValue(getParamsOfType(type), index); }
    // The largest item `index` among the records whose item `keyIndex` equals the key; 0 when none.
    int maxValueWhere(int type, int index, int keyIndex, int key) const;

    // Type 6: item `index` while the owner has an item of the record's equipment type (item 0)
    // and the mode of item 7 holds (0 always, 1 a two-handed weapon, 2 that or the owner's
    // single-weapon passive).
    float sumEquipConditional(int index) const;
    // Type 7: item `index` while item 0 is in the owner's tag list.
    float sumTagConditional(int index) const;
    // Type 13: item `index` while the owner's first equipped item (the second when the first
    // slot is empty) passes the equipment test of item 2; min(cap, sum).
    int sumHandConditional(int index, int cap) const;

    int sumAtkPercent() const;
    int sumDefPercent() const;
    int sumIntPercent() const;
    int sumMndPercent() const;
    int sumHpPercent() const;
    int sumMpPercent() const;
    int sumExtraPercent() const;
    int getAilmentResistance(int kind) const;
    int getItemPotencyBonus() const;
    int getElementResistance(int element) const;
    int getStatDownResistance(int statIndex) const;
    int getTurnGaugeGain() const;
    int getConditionalAtkPercent() const;
    int getType43Total() const;
    int sumType12And39() const { return satSum(maxValueOfType(12, 0), maxValueOfType(39, 0)); }
    int sumType40And41() const { return satSum(maxValueOfType(41, 0), maxValueOfType(40, 0)); }
    int maxType12Item1() const { return maxValueOfType(12, 1); }
    int maxType39Item1() const { return maxValueOfType(39, 1); }
    int maxType40Item1() const { return maxValueOfType(40, 1); }
    int maxType41Item1() const { return maxValueOfType(41, 1); }
    int getZeroTerm1() const { return 0; }
    int getZeroTerm2() const { return 0; }

    // The owner's base value of a stat (1 ATK .. 6 MP) that conversions move.
    int getOwnerBaseStat(int stat) const;
    // The percentage by which the type-65 records change the stat; 0 for a stat whose base is 0.
    float getConversionPercent(int stat) const;
    float getAtkConversion() const { return getConversionPercent(1); }
    float getDefConversion() const { return getConversionPercent(2); }
    float getIntConversion() const { return getConversionPercent(3); }
    float getMndConversion() const { return getConversionPercent(4); }
    float getHpConversion() const { return getConversionPercent(5); }
    float getMpConversion() const { return getConversionPercent(6); }

    // The type-29 records whose period matches the turn heal HP and MP by draws on the owner's
    // generator; true when something changed.
    bool applyPeriodicRecovery(int turn);

private:
    static int satSum(int a, int b);
    int capped(float sum, int cap) const;
};
