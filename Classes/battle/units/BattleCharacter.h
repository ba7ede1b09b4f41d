#pragma once
// A combatant built from a unit of the player's roster (or a rival player's): sprites, motions,
// skills and the limit burst come with the battle characters. Its status values add the
// equipment-bound passives and the share of its summoned beast. Main thread only.

#include "Classes/battle/BattleUnit.h"

class UserBeastInfo;

class BattleCharacter : public BattleUnit {
public:
    ~BattleCharacter() override;

    bool isCharacter() override { return true; }
    bool isMonsterKind() override { return false; }

    // The two hand slots of the equipment.
    int getFirstEquipId() const;
    int getSecondEquipId() const;
    // Whether the slot holds an item of the equipment master.
    bool hasFirstEquip() const;
    bool hasSecondEquip() const;

    // The kind-10003 passives' parameter `index` (0 HP, 1 MP, 2 ATK, 3 INT, 4 DEF, 5 MND): 0 without
    // such a passive, without a held item, or with both hands holding one; otherwise summed over
    // the entries that count with the grip (a two-handed item counts only entries with parameter
    // 6 at 1), at most 300.
    int getEquipBonusPercent(int index) const override;
    // The kind-13 passives' ATK value while the first held item passes their hand test, at most 300.
    int getWeaponMasteryPercent() const override;
    bool hasSingleWeaponPassive() const override;

    // The summoned beast (retained; null for none) and the link percentage of each stat (index
    // 0 HP, 1 MP, 2 ATK, 3 DEF, 4 INT, 5 MND).
    void setBeast(UserBeastInfo* beast);
    UserBeastInfo* getBeast() const { return m_beast; }
    void setBeastLinkPercent(int index, int percent);
    int getBeastHpShare() const override { return beastShare(0); }
    int getBeastMpShare() const override { return beastShare(1); }
    int getBeastAtkShare() const override { return beastShare(2); }
    int getBeastDefShare() const override { return beastShare(3); }
    int getBeastIntShare() const override { return beastShare(4); }
    int getBeastMndShare() const override { return beastShare(5); }

protected:
    BattleCharacter() = default;

private:
    // The beast's stat at its level × the link percentage / 100; 0 without a beast or record.
    int beastShare(int index) const;

    UserBeastInfo* m_beast = nullptr;
    int m_beastLinkPercents[6] = {};
};
