#pragma once
// The menu of one unit slot of a party. Only its opening parameters are here: the party and
// slot it was opened for, the unit in the slot, the scene that opened it and the party record;
// the menu itself comes with the unit screens.

#include "Classes/app/GameScene.h"

class UnitMenuScene : public GameScene {
public:
    UnitMenuScene() = default;
    ~UnitMenuScene() override;

    void initialize() override {}
    void updateEvent() override {}

    // Unit and party record are retained (either may be null).
    void setMenuParams(int partyIndex, int slotIndex, engine::CCObject* unit, int callerSceneId,
                       engine::CCObject* party);

    int getPartyIndex() const { return m_partyIndex; }
    int getSlotIndex() const { return m_slotIndex; }
    engine::CCObject* getUnit() const { return m_unit; }
    int getCallerSceneId() const { return m_callerSceneId; }
    engine::CCObject* getParty() const { return m_party; }

    // Which of the menu's change, equip, power-up and class-up buttons may be enabled (all
    // until the opener says otherwise).
    void setActionFlags(bool change, bool equip, bool powerUp, bool classUp);
    bool isChangeEnabled() const { return m_changeEnabled; }
    bool isEquipEnabled() const { return m_equipEnabled; }
    bool isPowerUpEnabled() const { return m_powerUpEnabled; }
    bool isClassUpEnabled() const { return m_classUpEnabled; }

private:
    int m_partyIndex = 0;
    int m_slotIndex = 0;
    engine::CCObject* m_unit = nullptr;   // retained
    int m_callerSceneId = 0;
    engine::CCObject* m_party = nullptr;  // retained
    bool m_changeEnabled = true;
    bool m_equipEnabled = true;
    bool m_powerUpEnabled = true;
    bool m_classUpEnabled = true;
};

// The opener's action flags of a unit menu (nothing for a null menu).
void setSceneFlags(UnitMenuScene* scene, bool change, bool equip, bool powerUp, bool classUp);
