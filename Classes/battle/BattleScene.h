#pragma once
// The battle screen. Only what other screens reach so far: it drives a battle manager and is
// what that manager answers as its screen. The battle itself comes with the battle flow.

#include "Classes/app/GameScene.h"

class BattleScene : public GameScene {
public:
    BattleScene() = default;

    void initialize() override {}
    void updateEvent() override {}
    std::string getSceneName() const override { return "BattleScene"; }
};
