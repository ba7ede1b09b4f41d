#pragma once
// The direct base of every game screen: fills the entry stages with the common work, waits for
// the screen's server requests (with the connection screen over it), delays pushes and pops,
// plays the black-cover and slide changes, refuses input while anything moves, and writes a
// thrown text to the log. Screens implement `initialize` and `updateEvent`. Main thread only.

#include "Classes/app/BaseScene.h"

#include "engine/CCGeometry.h"

#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCLayerColor;
class CCNode;
} // namespace engine

class RequestData;

class GameScene : public BaseScene {
public:
    GameScene();
    ~GameScene() override;

    void onEnter() override;
    void onSceneStart() override;
    void startLeaveTransition() override;
    void onInitialized() override;
    void releaseLayers() override;
    void loadDownloadedMst() override;
    void finishResourceDownload() override;
    // Clears useDownloadScene: a screen that wants the download screen at the last stages sets
    // it again in its own hook.
    void checkResourceDownload() override;

    bool touchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void touchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void touchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void touchCancelled(engine::CCTouch* touch, engine::CCEvent* event) override;
    void touchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void touchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void touchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;
    void touchesCancelled(engine::CCSet* touches, engine::CCEvent* event) override;
    void onTouchHold(TouchInfo*) override {}
    void onLongPress(TouchInfo*) override {}
    bool isInputEnabled() override;

    // Waits 0.1 s (pushDelay when set) before the push is handed over.
    void pushScene(BaseScene* next, bool fade) override;
    void setNextScene(BaseScene* next, bool fade, int fadeOutStep) override;
    bool isLeaveTransitionDone() override;
    void updateScene() override;
    // Writes the text to the log sink; the crash log gets it only while reporting is on.
    void handleException(const std::string& text) override;

    virtual bool onTouchBegan(engine::CCTouch*, engine::CCEvent*) { return false; }
    virtual bool onTouchMoved(engine::CCTouch*, engine::CCEvent*) { return false; }
    virtual bool onTouchEnded(engine::CCTouch*, engine::CCEvent*) { return false; }
    virtual void onTouchCancelled(engine::CCTouch*, engine::CCEvent*) {}
    virtual bool onTouchesBegan(engine::CCSet* touches, engine::CCEvent* event);
    virtual bool onTouchesMoved(engine::CCSet* touches, engine::CCEvent* event);
    virtual bool onTouchesEnded(engine::CCSet* touches, engine::CCEvent* event);
    virtual void onTouchesCancelled(engine::CCSet*, engine::CCEvent*) {}
    virtual void updateEvent() = 0;
    virtual void setConnectWaiting() { m_connectWaiting = true; }
    // All requests finished; `shown` is false when a server-message popup was opened.
    virtual void onConnectFinished(bool /*shown*/) { m_connectWaiting = false; }
    virtual void setupHeader() {}
    virtual void onBack() {}
    virtual void onConfirmYes(int /*popupId*/) {}
    virtual void onConfirmNo(int /*popupId*/) {}
    virtual void onNoticeClosed(int /*popupId*/) {}
    // Opens a notice over the scene; the popups come with the common chrome, until then the
    // notice is only logged.
    virtual void showNotice(int popupId, const std::string& textKey);
    // Whether any work layer (2 to 69) runs an action.
    virtual bool isLayerActionRunning();

    // Pops this scene: with `delayed` after 0.08 s; without fade neither side fades.
    void popScene(bool fade, bool delayed);
    void requestPopScene(bool fade);
    // The scene of the id from the factory, changed to (with fade, or as passed).
    void changeSceneById(int sceneId);
    void changeSceneByIdWithParam(int sceneId, bool fade);
    // Master data and resources are fetched at entry; `showProgress` fades the stage screens.
    void requestDataLoad(bool showProgress);
    // The common background on layer 1; nothing when the id is the one shown and layer 1 holds
    // a node.
    void showCommonBackground(int backgroundId);
    static void resetCommonBackgroundId();

    // Sends the request to the game server's API; takes over the caller's reference.
    void sendRequest(RequestData* request);
    // The same under another base URL.
    void sendRequestTo(const std::string& baseUrl, RequestData* request);
    // Marks the scene as connecting (in the background when the request is) and queues the
    // exchange on the foreground connector with the process-wide parser.
    void startConnection(const std::string& baseUrl, const std::string& path, RequestData* request);

    // scheme + "://" + getApiHostPath() + "/".
    static std::string getApiBaseUrl();
    // The game server's host followed by "/vemraProd/app".
    static std::string getApiHostPath();

    bool isWaitingConnection() const { return m_connecting; }
    bool isBackgroundWait() const { return m_backgroundConnecting; }
    bool isConnectWaiting() const { return m_connectWaiting; }
    engine::CCArray* getActionNodes() const { return m_actionNodes; }
    engine::CCArray* getNodeArray2() const { return m_extraNodes; }
    // The shared layer of content layer k: layerRangeLast + k + 1.
    int getLayerIndex(int k) const { return m_layerRangeLast + k + 1; }
    // The node cached under (group, key) in the node cache; an empty key means "cache_batch".
    engine::CCNode* getCachedNode(const std::string& group, const std::string& key) const;
    void setLayerRange(int first, int last)
    {
        m_layerRangeFirst = first;
        m_layerRangeLast = last;
    }
    // The button sounds of the system cue sheet.
    void playDecideSe();
    void playCancelSe();
    void playDeniedSe();
    // Takes the fill rectangles off the layer.
    void removeFillRects(int layerIndex);
    float getPushDelay() const { return m_pushDelay; }
    engine::CCNode* getCoverOutNode() const { return m_coverOutNode; }
    engine::CCNode* getCoverInNode() const { return m_coverInNode; }
    void setWorkLayerSlide(bool on) { m_workLayerSlideFlg = on; }
    void setSubHeaderSlide(bool on) { m_subHeaderSlideFlg = on; }
    void setPushSlideEnable(bool on) { m_pushSlideEnable = on; }
    void setClearSceneParams(bool on) { m_clearSceneParams = on; }

protected:
    void startCoverOut();
    void startCoverIn();
    void slideOutWorkLayers();
    void removeCover(engine::CCNode*& cover);

    bool m_clearSceneParams = true;
    engine::CCArray* m_actionNodes;  // owned
    engine::CCArray* m_extraNodes;   // owned
    bool m_workLayerSlideFlg = false;
    bool m_subHeaderSlideFlg = false;
    float m_slideDelay = 0.0f;
    float m_pushDelay = 0.0f;
    bool m_enableHeader = true;
    bool m_enableFooter = true;
    bool m_pushSlideEnable = false;
    int m_layerRangeFirst = 1;
    int m_layerRangeLast = 1;
    int m_subHeaderLayer = 71;
    int m_resourceDownloadCount = 0;
    bool m_mstDataWanted = false;
    bool m_resourcesWanted = false;
    bool m_connectWaiting = false;
    engine::CCNode* m_coverInNode = nullptr;   // retained
    engine::CCNode* m_coverOutNode = nullptr;  // retained
    bool m_workLayersSlid = false;
    int m_coverSettleFrames = 0;
    float m_heldTime = -1.0f;
    engine::CCPoint m_lastTouchPoint;

public:
    // Frees what the screen loaded for itself; a download overlay calls it on its owner when it
    // closes. Nothing by default.
    virtual void releaseSceneResources() {}

protected:
    // The download overlay of the entry stages: a DownloadScene without owner.
    BaseScene* createDownloadScene() override;
};
