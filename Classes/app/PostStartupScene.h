#pragma once
// The scene after the start-up scene: when its start-up work is done it chooses where the
// player enters the game: the initialisation scene for a pending "gacha" deep link, else the
// title.

#include "Classes/app/GameScene.h"

#include <functional>

class PostStartupScene : public GameScene {
public:
    static constexpr int kInitializeSceneId = 2;

    // Autoreleased, not entered.
    static PostStartupScene* create();
    // How the title learns that the player has an account (the title flow registers it; until
    // then nothing is told).
    static void setTitleAccountFlagSetter(std::function<void(GameScene* title)> setter);

    void initialize() override {}
    void updateEvent() override {}
    void onBack() override {}
    void releaseLayers() override {}

    // Changes to the next scene (see above).
    void enterGame();

private:
    [[maybe_unused]] engine::CCObject* m_reference = nullptr;
    [[maybe_unused]] int m_value1 = 0;
    [[maybe_unused]] int m_value2 = 0;
};
