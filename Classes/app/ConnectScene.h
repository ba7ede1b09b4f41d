#pragma once
// The scene shown over a screen while its foreground requests run: it swallows every touch,
// pops itself once every connection finished, and while a connection has failed opens the
// connection-error notice once a full second of failure has passed (and sets the director's
// error flag). Main thread only.

#include "Classes/app/GameScene.h"

class EdgeAnime;

namespace ss {
class Player;
}

class ConnectScene : public GameScene {
public:
    static constexpr const char* kAnimationName = "common_animation_key";

    ConnectScene();
    ~ConnectScene() override;

    void initialize() override;
    void onSceneStart() override;
    void startLeaveTransition() override;
    void releaseLayers() override;
    bool onTouchBegan(engine::CCTouch*, engine::CCEvent*) override { return true; }
    bool onTouchEnded(engine::CCTouch*, engine::CCEvent*) override { return true; }
    void updateEvent() override;
    // Nothing closes the screen by the back action.
    void onBack() override { GameScene::onBack(); }

    void setParentScene(BaseScene* parent) { m_parentScene = parent; }
    BaseScene* getParentScene() const { return m_parentScene; }
    float getErrorWait() const { return m_errorWait; }
    EdgeAnime* getRunnerAnime() const { return m_runnerAnime; }
    ss::Player* getConnectingPlayer() const { return m_connectingPlayer; }

private:
    BaseScene* m_parentScene = nullptr;
    EdgeAnime* m_runnerAnime = nullptr;  // retained
    ss::Player* m_connectingPlayer = nullptr;     // held by the player list
    float m_errorWait = 0.0f;
};
