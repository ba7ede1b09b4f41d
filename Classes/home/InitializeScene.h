#pragma once
// The bridge from the title to the login: it sends the device's first request of the run
// (InitializeRequest) under the connection screen, shows a server message when one comes, and
// otherwise changes to the login screen. Closing any notice that reaches it starts a new one,
// which sends the request again. It draws nothing and takes every touch.

#include "Classes/app/GameScene.h"

class InitializeScene : public GameScene {
public:
    static constexpr int kSceneId = 2;
    static constexpr int kLoginSceneId = 3;

    InitializeScene() = default;

    // The base's; a fresh entry (not a return from a pushed scene) empties the shared layers.
    void onSceneStart() override;
    void sendInitialRequest() override;
    // Nothing to load.
    void loadSceneResources() override { m_resLoadWanted = false; }
    // False while a server message is shown (it stops the entry).
    bool checkServerMessage() override { return !showServerMessage(); }
    void initialize() override {}
    void setupHeader() override {}
    // Nothing: there is no way back from start-up.
    void onBack() override {}
    bool onTouchBegan(engine::CCTouch*, engine::CCEvent*) override { return true; }
    // To the login screen, unless a scene is being pushed over this one.
    void updateEvent() override;
    // Any notice: a new InitializeScene, which asks again.
    void onNoticeClosed(int popupId) override;
};
