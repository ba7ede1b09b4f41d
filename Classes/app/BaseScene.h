#pragma once
// The scene every screen derives from. Entering runs a fixed pipeline of stages (own requests,
// master-data download and load, resource download and load, install check, own resources,
// initialisation); a stage that covers the scene with a transitional scene returns, and the next
// entry resumes at the first stage not yet done. Each frame polls the server connectors, the
// sound requests and the archive installs. A scene change is only recorded and carried out
// frame by frame by the leaving scene's update (fade-out, black cover, slides). Main thread only.

#include "engine/CCScene.h"

#include <cstdint>
#include <string>

namespace engine {
class CCArray;
class CCEvent;
class CCSet;
class CCTouch;
} // namespace engine

class CriFileInstaller;
class HttpConnector;
class HttpConnectorBkgd;
class TouchInfo;

class BaseScene : public engine::CCScene {
public:
    // Sets the defaults, attaches the shared layers and the texture loader, schedules the
    // update and autoreleases the scene: create scenes with new, never on the stack.
    BaseScene();
    ~BaseScene() override;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    virtual void initialize() = 0;
    virtual void onSceneStart() {}
    virtual void startLeaveTransition() {}
    virtual void onInitialized() {}
    virtual void releaseLayers() {}
    virtual void onBeforePush() {}
    virtual void sendInitialRequest() {}
    virtual void startMstDownload() {}
    virtual void loadDownloadedMst() {}
    virtual void startResourceDownload() {}
    virtual void finishResourceDownload() {}
    virtual void checkResourceDownload() {}
    virtual void loadSceneResources() {}

    virtual bool touchBegan(engine::CCTouch* touch, engine::CCEvent* event) = 0;
    virtual void touchMoved(engine::CCTouch* touch, engine::CCEvent* event) = 0;
    virtual void touchEnded(engine::CCTouch* touch, engine::CCEvent* event) = 0;
    virtual void touchCancelled(engine::CCTouch* touch, engine::CCEvent* event) = 0;
    virtual void touchesBegan(engine::CCSet* touches, engine::CCEvent* event) = 0;
    virtual void touchesMoved(engine::CCSet* touches, engine::CCEvent* event) = 0;
    virtual void touchesEnded(engine::CCSet* touches, engine::CCEvent* event) = 0;
    virtual void touchesCancelled(engine::CCSet* touches, engine::CCEvent* event) = 0;
    virtual void onSingleTap(TouchInfo*) {}
    virtual void onDoubleTap(TouchInfo*) {}
    virtual void onTouchDown(TouchInfo*) {}
    virtual void onTouchHold(TouchInfo* touch) = 0;
    virtual void onLongPress(TouchInfo* touch) = 0;
    virtual void onTouchCancel(TouchInfo*) {}
    virtual void onDrag(TouchInfo*) {}
    virtual void onLongPressDrag(TouchInfo*) {}
    virtual void onFlick(TouchInfo*) {}
    virtual void onDragEnd(TouchInfo*) {}
    virtual void onLongPressEnd(TouchInfo*) {}
    virtual void onTap(TouchInfo*) {}
    virtual void onPinchIn(TouchInfo*, TouchInfo*, float) {}
    virtual void onPinchOut(TouchInfo*, TouchInfo*, float) {}
    virtual void onPinch(TouchInfo*, TouchInfo*, float) {}
    virtual void onPinchEnd(TouchInfo*, TouchInfo*, float) {}
    virtual bool cancelAndBack() { return false; }
    virtual bool isInputEnabled() = 0;

    // Covers this scene with `next` once the leave animation finished (ignored while a push is
    // pending; refused, with a log line, while a change is pending).
    virtual void pushScene(BaseScene* next, bool fade);
    virtual bool checkServerMessage() { return true; }
    virtual void changeScene(BaseScene* next) { changeScene(next, true); }
    // Replaces this scene; without fade neither this scene fades out nor `next` fades in.
    virtual void changeScene(BaseScene* next, bool fade) { setNextScene(next, fade, 20); }
    // Records the pending change; the first request wins and a null scene records nothing.
    virtual void setNextScene(BaseScene* next, bool fade, int fadeOutStep);
    virtual bool isLeaveTransitionDone();
    virtual void onBeforeLeave() {}
    // Whether a replace by this scene first clears the running edge animations.
    virtual bool allowsEdgeAnimReset() { return true; }
    virtual void updateScene() = 0;
    virtual void handleException(const std::string& text) = 0;
    virtual bool isCoverFadeIn() { return m_coverFadeIn; }
    virtual void setCoverFadeIn(bool on) { m_coverFadeIn = on; }
    virtual float getDeltaTime() { return m_deltaTime; }
    virtual bool isPurgeOnExit() { return m_unbindOnExit; }
    virtual void setPurgeOnExit(bool on) { m_unbindOnExit = on; }

    // A stable per-class name, for breadcrumbs and logs.
    virtual std::string getSceneName() const;
    // The gate of the localised-resource check after a master reload (installed by every scene
    // entry): a scene is running and it is neither the start-up nor the login scene.
    static bool allowsLocalizedResourceCheck();

    void runEntryPipeline();
    bool hasRunningForegroundRequests() const;
    bool hasPendingInstalls() const;
    void setFadeIn(bool on);
    void resumePausedNodes();
    bool stepFadeIn();
    void runLeaveTransition();
    static void leaveCrashBreadcrumb(const std::string& text);

    bool isInitialized() const { return m_initialized; }
    void setInitialized(bool on) { m_initialized = on; }
    bool isPushPending() const { return m_pushPending; }
    bool isPopPending() const { return m_popPending; }
    bool isConnecting() const { return m_connecting; }
    bool isBackgroundConnecting() const { return m_backgroundConnecting; }
    bool isFadeInEnabled() const { return m_fadeInEnabled; }
    bool isFadeInRunning() const { return m_fadeInRunning; }
    std::uint32_t getFadeInFrames() const { return m_fadeInFrames; }
    bool isFadeOutOnLeave() const { return m_fadeOutOnLeave; }
    bool isCoverFade() const { return m_coverFade; }
    void setCoverFade(bool on) { m_coverFade = on; }
    float getCoverFadeDuration() const { return m_coverFadeDuration; }
    std::uint32_t getSettleFrames() const { return m_settleFrames; }
    BaseScene* getNextScene() const { return m_nextScene; }
    BaseScene* getPreviousScene() const { return m_previousScene; }
    engine::CCArray* getPausedNodes() const { return m_pausedNodes; }
    void setUseConnectScene(bool on) { m_useConnectScene = on; }
    bool isUseConnectScene() const { return m_useConnectScene; }
    void setUseDownloadScene(bool on) { m_useDownloadScene = on; }
    bool isUseDownloadScene() const { return m_useDownloadScene; }
    void setSkipMessageCheck(bool on) { m_skipMessageCheck = on; }
    void setAttachInputLayer(bool on) { m_attachInputLayer = on; }
    void setNoEdgeAnimUpdate(bool on) { m_noEdgeAnimUpdate = on; }
    void setFadeInStep(int step) { m_fadeInStep = step; }

    // The layers that never fade: background, header and footer (the system bar answers done
    // by itself).
    static bool isUnfadedLayer(int index) { return index == 1 || index == 72 || index == 74; }

protected:
    // Whether a push of `next` may be recorded: not while a push is pending, nor for no scene,
    // nor while a change is pending (the change would be pushed over this scene, which would
    // then never be released; the refusal is logged).
    bool acceptsPush(BaseScene* next);
    // The download screen pushed at stages 2, 4, 6 and 7; none until the download flows exist,
    // in which case those stages are passed.
    virtual BaseScene* createDownloadScene() { return nullptr; }
    // Pushes the download screen when installs are pending and one exists; answers whether it did.
    bool pushDownloadScene(bool fade);
    // The connection screen pushed at stage 1 (set up with this scene as its parent).
    virtual BaseScene* createConnectScene();
    virtual BaseScene* createLoadingScene();

    CriFileInstaller* m_installer;
    HttpConnector* m_connector;
    HttpConnectorBkgd* m_backgroundConnector;
    bool m_initialized = false;
    bool m_pushPending = false;
    bool m_popPending = false;
    bool m_requestStageDone = false;
    bool m_connecting = false;
    bool m_backgroundConnecting = false;
    bool m_mstDownloadStageDone = false;
    bool m_mstDownloadWanted = false;
    bool m_mstLoadStageDone = false;
    bool m_mstLoadWanted = false;
    bool m_mstStageFade = true;
    bool m_resDownloadStageDone = false;
    bool m_resDownloadWanted = false;
    bool m_resLoadStageDone = false;
    bool m_resLoadWanted = false;
    bool m_resStageFade = true;
    bool m_checkStageDone = false;
    bool m_checkWanted = false;
    bool m_loadStageDone = false;
    bool m_useConnectScene = true;
    bool m_useDownloadScene = true;
    bool m_fadeInEnabled = true;
    bool m_fadeInRunning = false;
    bool m_fadeOutOnLeave = false;
    std::uint32_t m_fadeInFrames = 0;
    bool m_skipMessageCheck = false;
    bool m_coverFade = false;
    float m_coverFadeDuration = 0.2f;
    bool m_attachInputLayer = true;
    BaseScene* m_nextScene = nullptr;  // retained
    BaseScene* m_previousScene = nullptr;
    int m_fadeOutStep = 20;
    int m_fadeInStep = 20;
    bool m_leaveStarted = false;
    std::uint32_t m_settleFrames = 0;
    engine::CCArray* m_pausedNodes;  // owned
    bool m_noEdgeAnimUpdate = false;
    bool m_coverFadeIn = false;
    float m_deltaTime = 0.0f;
    bool m_unbindOnExit = true;

private:
    bool m_popHandedOver = false;
    void runEntryGuarded();
    void runFrame(float dt);
    void reclaimSharedLayers();

public:
    // The per-frame install poll: one step of the installer's pool unless the pool is paused.
    void stepInstalls();
};
