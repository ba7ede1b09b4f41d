#pragma once
// The global edition's ailments: zvGlobalBadState, their common base with its own icon and
// description keys, and zvGlobalHexStatus, the hex (kind 25): damage per stack at its owner's
// side ends, the stacks counting the owner's other ailments and the named buff groups it
// carries. A hex never recovers naturally (recovery grace equals its count) and ends when its
// count runs out or at the owner's turn-end damage step at count 1. Main thread only.

#include "Classes/battle/params/BattleUnitBadState.h"

#include <set>
#include <string>
#include <vector>

namespace engine {
class CCArray;
}

class zvGlobalBadState : public BattleUnitBadState {
public:
    engine::CCSprite* getIcon(bool fresh) override;
    engine::CCSprite* getListIcon() override;
    // The localised key "ZV_BAD_STATE_DESC_" + the kind.
    std::string getDescription() override;
    bool isGlobal() const override { return true; }

protected:
    zvGlobalBadState() = default;
};

class zvGlobalHexStatus : public zvGlobalBadState {
public:
    static zvGlobalHexStatus* create();
    // A hex (empty groups) for kind 25, a plain ailment for any other kind; autoreleased.
    static BattleUnitBadState* createForKind(int kind);

    int getTurnEndDamage() const override;
    // The common eight fields, then damage per stack, stack count and the groups (each group's
    // kinds ascending joined by "#", groups joined by ";"), each field followed by ":".
    void appendSaveText(std::string& text) const override;
    // At least eleven fields (the groups field may be empty and so missing: ten); false and
    // nothing changed otherwise.
    bool restore(const std::vector<std::string>& fields, BattleUnit* owner) override;
    virtual int getDamagePerStack() const { return m_damagePerStack; }
    virtual void setDamagePerStack(int damage) { m_damagePerStack = damage; }
    virtual int getStackCount() const { return m_stackCount; }
    virtual void setStackCount(int count) { m_stackCount = count; }

    const std::vector<std::set<int>>& getGroups() const { return m_groups; }
    // The text split at ";" into groups and each at the separator into kinds.
    void setGroupsText(const std::string& text, const char* separator);
    std::string getGroupsText() const;

    // The ailments of the array whose kind is not 25.
    static int countOtherAilments(engine::CCArray* ailments);
    // The groups that hold the kind of at least one buff of the array.
    int countMatchedGroups(engine::CCArray* activeBuffs) const;

private:
    zvGlobalHexStatus() = default;

    std::vector<std::set<int>> m_groups;
    int m_damagePerStack = 0;
    int m_stackCount = 0;
};
