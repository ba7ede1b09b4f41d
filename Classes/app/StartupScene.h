#pragma once
// The first scene of the game. It clears the shared screen state when it starts and when it
// leaves, restarts the game when its restart notice is closed, and empties the screen caches
// when it goes. Until the title flow's screens exist it shows a colour over the whole window
// and, centred at half its size, a gradient from the start colour at the top to the end colour
// at the bottom.

#include "Classes/app/GameScene.h"
#include "engine/ccTypes.h"

class StartupScene : public GameScene {
public:
    static constexpr int kSceneId = 1;
    // The notice whose closing restarts the game from this scene.
    static constexpr int kRestartNoticeId = -4000;
    static constexpr engine::ccColor4B kBackgroundColor{24, 48, 96, 255};
    static constexpr engine::ccColor4B kGradientStartColor{240, 200, 40, 255};
    static constexpr engine::ccColor4B kGradientEndColor{200, 40, 90, 255};

    // Autoreleased, not entered.
    static StartupScene* create();
    // Makes the factory's id of this scene build it (the launch does it once).
    static void registerWithFactory();
    ~StartupScene() override;

    void initialize() override;
    void updateEvent() override {}
    void onSceneStart() override;
    void releaseLayers() override;
    void onNoticeClosed(int noticeId) override;
};
