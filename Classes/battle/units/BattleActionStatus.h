#pragma once
// The action parameter record of one unit, in the least form the unit record and its shared
// operations need: the element list text of the action and the damage-recovery word. The
// record's words for the running action come with the action life cycle. Main thread only.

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

private:
    std::string m_listText;
    int m_recoveryPercent = 0;
};
