#pragma once
// The action parameter record of one unit: the per-action modifiers that the ability effects
// write and the status values read, reset for each new action. The element list text of the
// action and the damage-recovery word belong to it too. Main thread only.
//
// Overrides are -1 while unset; 0 or more replaces the stat (an INT override of 0 gives 0).

#include "engine/CCObject.h"

#include <string>

class BattleActionStatus : public engine::CCObject {
public:
    // The record's list text ("," between numbers).
    void setListText(const std::string& text) { m_listText = text; }
    const std::string& getListText() const { return m_listText; }
    // False for an empty text; otherwise whether the text, split at ",", holds the value.
    bool listsValue(int value) const;

    // The word that the end of an action adds to the passives' damage-recovery percentage.
    int getRecoveryPercent() const { return m_recoveryPercent; }
    void setRecoveryPercent(int percent) { m_recoveryPercent = percent; }

    // Every modifier back to its unset value (the list text and recovery word stay).
    void reset();

    struct Modifiers {
        float atkPercent = 0.0f;
        float atkFlat = 0.0f;
        int defPercent = 0;
        int defFlat = 0;
        int intPercent = 0;
        int intFlat = 0;
        int mndPercent = 0;
        int mndFlat = 0;
        // Filled from the magic charge.
        int intPercent2 = 0;
        float criticalBonus = 0.0f;
        float limitCrystalBonus = 0.0f;
        float summonCrystalBonus = 0.0f;
        int damageBonusPercent = 0;
        int atkOverride = -1;
        int intOverride = -1;
        int defIgnorePercent = 0;
        int avoidPiercing = 0;
        float magicDamagePercent = 0.0f;
    };
    Modifiers& values() { return m_values; }
    const Modifiers& values() const { return m_values; }

private:
    Modifiers m_values;
    std::string m_listText;
    int m_recoveryPercent = 0;
};
