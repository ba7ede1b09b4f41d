#pragma once
// The invisible screen between the title and the game (scene id 3). It fetches the player's
// data, downloads what the device lacks, loads the master data, asks the store for its product
// prices, sets the new-player switches and then decides where play goes on: account creation
// for a new device, an interrupted play (through the resume routes its owners fill), or home.
// One int state advanced by the per-frame update, by the answers of its requests (checked once
// all of them finished) and by its popups; pushed download screens and popups suspend it.
// The loading runner and the loading animation stand on layer 82 meanwhile.

#include "Classes/app/GameScene.h"

#include <string>

namespace ss {
class Player;
}
class EdgeAnime;
class RequestData;

class LoginScene : public GameScene {
public:
    static constexpr int kSceneId = 3;
    static constexpr int kTitleSceneId = 4;
    static constexpr int kHomeSceneId = 100;
    static constexpr int kGachaSceneId = 700;
    static constexpr int kLoadingLayer = 82;
    static constexpr int kWaitFrames = 30;
    static constexpr int kMstLoadFailedNotice = -3993;
    static constexpr int kBackgroundOfferPopup = 7;

    LoginScene();
    ~LoginScene() override;

    void onSceneStart() override;
    // Leaves for the version-up screen when a newer build is required; otherwise starts the
    // store's payment observer (once a process) and recovers the purchases left in the queue.
    void initialize() override;
    void sendInitialRequest() override;
    void updateEvent() override;
    bool checkServerMessage() override;
    void onConfirmYes(int popupId) override;
    void onConfirmNo(int popupId) override;
    // 0, 1 and -4000 go back to the title.
    void onNoticeClosed(int popupId) override;
    void releaseLayers() override;
    void setupHeader() override {}
    bool onTouchBegan(engine::CCTouch*, engine::CCEvent*) override { return true; }

    // ---- Steps the resume routes and tests use ---------------------------------------------
    int getState() const { return m_state; }
    void setState(int state)
    {
        m_state = state;
        onStateChanged(state);
    }
    int getCountdown() const { return m_countdown; }
    // Appends the request to the queue (the queue keeps the caller's reference).
    void appendRequest(RequestData* request);
    // Sends the head of the queue; it stays queued until its answer is handled.
    void sendNextRequest();
    unsigned int getQueuedRequestCount() const;
    // Clears the resume records (their owners' routes) and changes to the home screen.
    void goHome();
    // Asks one of the resume questions (ids 1 to 6) with its title and message keys.
    void askResume(int popupId);
    bool isResumeDeclined() const { return m_resumeDeclined; }
    int getDeclinedKind() const { return m_declinedKind; }
    EdgeAnime* getLoadingRunner() const { return m_loadingRunner; }
    ss::Player* getLoadingAnimation() const { return m_loadingAnimation; }

    void showLoading();
    void hideLoading();

protected:
    // The way every request of the scene leaves (tests record it).
    virtual void sendLoginRequest(RequestData* request) { sendRequest(request); }
    // Every change of the state (tests follow the road).
    virtual void onStateChanged(int /*state*/) {}
    // Whether the scene's connection is idle (no exchange of it in flight).
    virtual bool isConnectionIdle() const { return !isConnecting(); }

private:
    void checkFirstDownloads();
    void finishFirstDownloads();
    void loadMasterData();
    void offerBackgroundDownload();
    void countContentDownloads();
    void openContentDownload();
    void waitContentDownloads();
    void finishContentDownloads();
    void checkTutorialData();
    void prepareBannerImages();
    void confirmOrRoute();
    void routeAfterLogin();
    void requestStoreProducts();
    void setNewPlayerSwitches();
    bool isResumePending() const;
    void pushDownloadScreen(int mode);

    engine::CCDictionary* m_requestedResources;  // owned
    int m_state = -1;
    int m_resourceDownloadCount = 0;
    int m_countdown = 0;
    engine::CCArray* m_requestQueue;  // owned
    bool m_resumeDeclined = false;
    int m_declinedKind = 0;
    EdgeAnime* m_loadingRunner = nullptr;  // retained while shown
    ss::Player* m_loadingAnimation = nullptr;       // retained
    bool m_loadingAnimationTried = false;
};
