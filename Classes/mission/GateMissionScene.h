#pragma once
// The mission list of a gate dungeon. Only the records it shows are here: the gate's dungeon
// and the area it lies in; the list itself comes with the gate screens.

#include "Classes/app/GameScene.h"
#include "Classes/mission/AreaMstList.h"
#include "Classes/mission/DungeonMstList.h"

class GateMissionScene : public GameScene {
public:
    GateMissionScene();
    ~GateMissionScene() override;

    void initialize() override {}
    void updateEvent() override {}
    std::string getSceneName() const override { return "GateMissionScene"; }

    // Keeps both records (either may be null) in place of the ones kept before.
    void setGate(DungeonMst* gate, AreaMst* area);
    DungeonMst* getGate() const { return m_gate; }
    AreaMst* getArea() const { return m_area; }

private:
    DungeonMst* m_gate = nullptr;  // retained
    AreaMst* m_area = nullptr;     // retained
};
