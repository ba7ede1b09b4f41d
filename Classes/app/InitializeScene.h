#pragma once
// The start-up scene that creates the player's account. Only what the scene framework fixes is
// here: it has no way back. Its flow comes with the title screens.

#include "Classes/app/GameScene.h"

class InitializeScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
    // Nothing: there is no way back from start-up.
    void onBack() override;
};
