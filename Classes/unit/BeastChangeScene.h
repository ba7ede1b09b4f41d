#pragma once
// The choice of the summoned beast of one party slot. Only the beast it was opened with is
// here: the player's beast record, its master record, and the value and mode it came with; the
// beast list itself comes with the beast screens.

#include "Classes/app/GameScene.h"
#include "Classes/unit/BeastMstList.h"
#include "Classes/unit/UserBeastInfo.h"

class BeastChangeScene : public GameScene {
public:
    BeastChangeScene() = default;
    ~BeastChangeScene() override;

    void initialize() override {}
    void updateEvent() override {}
    std::string getSceneName() const override { return "BeastChangeScene"; }

    // Keeps the beast (null for none) and the master record of its beast id (null when the
    // master has none), the value and the mode; a value other than 0 raises the scene's has-value flag
    // (a later 0 does not lower it).
    void setBeast(UserBeastInfo* beast, int value, int mode);
    UserBeastInfo* getBeast() const { return m_beast; }
    BeastMst* getBeastMst() const { return m_beastMst; }
    int getValue() const { return m_value; }
    int getMode() const { return m_mode; }
    bool hasValue() const { return m_hasValue; }

private:
    UserBeastInfo* m_beast = nullptr;  // retained
    BeastMst* m_beastMst = nullptr;    // retained
    int m_value = 0;
    int m_mode = 0;
    bool m_hasValue = false;
};
