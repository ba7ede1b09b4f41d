#pragma once
// The overlay that covers a scene while its install queue fetches master files or resources: a
// connecting animation and the running creature over the frozen scene below, swallowing every
// touch. It pops itself 20 frames after the queue is done and turns a failed install into a
// notice: the install error sends the player to the title (-3993), any other failure offers a
// retry (-3997). An owner scene, when given, keeps its per-frame hook running underneath and
// has its scene resources released when the overlay closes. Main thread only.

#include "Classes/app/GameScene.h"

#include <string>

class BitmapLabelEx;
class EdgeAnime;

namespace ss {
class Player;
}

class DownloadScene : public GameScene {
public:
    static constexpr int kCloseFrames = 20;
    static constexpr int kInstallErrorPopupId = kTitleBackPopupId;
    static constexpr int kLayer = 82;
    static constexpr const char* kProjectName = "DownloadScene";
    static constexpr const char* kProjectPath = "spritestudio/common_animation/common_animation.ssbp";

    explicit DownloadScene(GameScene* owner);
    ~DownloadScene() override;

    void initialize() override;
    void releaseLayers() override;
    void onBack() override { GameScene::onBack(); }
    void setupHeader() override {}
    void startLeaveTransition() override {}
    void onSceneStart() override;
    void updateEvent() override;
    bool onTouchBegan(engine::CCTouch*, engine::CCEvent*) override { return true; }
    void onNoticeClosed(int) override {}

    // A failed install: see the class comment.
    virtual void onInstallError();
    // The notice of a failed install over the scene: with the pool's install-error mark pool and
    // queue are reset and the notice is "INSTALL_ERROR_TITLE_BACK" (-3993), else "CONNECT_ERROR"
    // (-3997); layer 82 is hidden. Answers the popup id.
    static int showInstallErrorNotice(GameScene* scene);

    // An optional label (retained) that shows the installed files and the queued ones as
    // "<installed>/<queued>" every frame.
    void setCounterLabel(BitmapLabelEx* label);
    BitmapLabelEx* getCounterLabel() const { return m_counterLabel; }

    bool isFinished() const { return m_finished; }
    int getCloseCountdown() const { return m_closeCountdown; }
    GameScene* getOwnerScene() const { return m_ownerScene; }
    EdgeAnime* getLoadingRunner() const { return m_loadingRunner; }
    ss::Player* getConnectingPlayer() const { return m_connectingPlayer; }

protected:
    void finishWithCountdown()
    {
        m_finished = true;
        m_closeCountdown = kCloseFrames;
    }

private:
    bool m_finished = false;
    int m_closeCountdown = 0;
    GameScene* m_ownerScene;                      // not retained
    EdgeAnime* m_loadingRunner = nullptr;  // retained
    ss::Player* m_connectingPlayer = nullptr;       // held by the player list
    BitmapLabelEx* m_counterLabel = nullptr;        // retained
};
