#pragma once
// The screen of one land of a world. Only the land it shows is here; its map and areas come
// with the quest screens.

#include "Classes/app/GameScene.h"
#include "Classes/mission/LandMstList.h"

class LandScene : public GameScene {
public:
    LandScene() = default;
    ~LandScene() override;

    void initialize() override {}
    void updateEvent() override {}
    std::string getSceneName() const override { return "LandScene"; }

    // Fetches the land's record from the shared land master, keeps it as the land shown and
    // returns it (null, and no land shown, for an unknown id).
    LandMst* setLand(int landId);
    LandMst* getLand() const { return m_land; }

private:
    LandMst* m_land = nullptr;  // retained
};
