#pragma once
// The direct base of every game screen: fills the entry stages with the common work, waits for
// the screen's server requests (with the connection screen over it), delays pushes and pops,
// plays the black-cover and slide changes, refuses input while anything moves, and writes a
// thrown text to the log. Screens implement `initialize` and `updateEvent`. Main thread only.

#include "Classes/app/BaseScene.h"

#include "engine/CCGeometry.h"
#include "engine/ccTypes.h"

#include <cstddef>

#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCLayerColor;
class CCNode;
} // namespace engine

class CriFileLoader;
class LayoutCache;
class LayoutCacheList;
class LayoutControl;
class RequestData;
class StringLabel;
class StringLabelList;
namespace engine {
class CCDictionary;
}
namespace tinyxml2 {
class XMLElement;
}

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
    // ---- Layout tables, scene layouts and the sub-header ----
public:
    // The shared layout registry.
    LayoutCacheList* getLayoutCacheList() const;
    // The table of the base path for the screen kind, read through the loader (the shared
    // archive loader when null), entered with offset (0, 0); then the canvas origin is set.
    void loadLayout(const std::string& basePath, CriFileLoader* loader = nullptr);
    // A table by its full file name, entered offset by the position of the entry anchorName
    // ((0, 0) when missing); then the canvas origin is set.
    void loadLayoutAt(const std::string& fileName, const std::string& anchorName, CriFileLoader* loader = nullptr);
    void loadLayoutWithOffset(const std::string& fileName, float dx, float dy, CriFileLoader* loader = nullptr);
    // Enters each line: parse, the row hook, x and y moved by the offset and truncated, entry.
    // Lines without a name are skipped.
    void addLayoutRows(engine::CCArray* rows, float dx, float dy);
    // The canvas origin from the entry "main_canvas" ((0, 0) without it); answers the entry.
    LayoutCache* applyMainCanvas();
    // Called with every parsed row before its entry is made; a screen that keeps a row retains it.
    virtual void addLayoutControl(LayoutControl*) {}
    int getCanvasX() const { return m_canvasX; }
    int getCanvasY() const { return m_canvasY; }

    // Reads a scene layout file (through the shared archive loader, or from the resource root)
    // and builds what it declares; false when the file cannot be read or has no root.
    bool loadSceneLayoutXml(const std::string& fileName, bool fromPackedFiles);
    bool loadSceneXml(const std::string& fileName, bool fromPackedFiles)
    {
        return loadSceneLayoutXml(fileName, fromPackedFiles);
    }
    // The same over bytes already read.
    bool applySceneLayoutXml(const char* data, std::size_t size);
    void readSceneElement(const tinyxml2::XMLElement* element);
    void readSubHeaderElement(const tinyxml2::XMLElement* element);
    void readLayoutChildElement(const tinyxml2::XMLElement* element, engine::CCDictionary* context);
    // The scene layout's batch nodes (by name, "_HD" appended in HD mode) and built nodes
    // (by group name + "_" + layout name).
    engine::CCDictionary* getSceneBatchNodes() const { return m_sceneBatchNodes.dict; }
    engine::CCDictionary* getSceneLayoutNodes() const { return m_sceneLayoutNodes.dict; }
    // Stores the object under first + "_" + second, replacing an older one.
    void setObjectForCompositeKey(const std::string& first, const std::string& second, engine::CCObject* object);
    // The node built under (group, layout name), or null.
    engine::CCNode* getLayoutNode(const std::string& groupName, const std::string& layoutName) const;
    template <class T>
    T* getLayoutNodeAs(const std::string& groupName, const std::string& layoutName) const
    {
        return dynamic_cast<T*>(getLayoutNode(groupName, layoutName));
    }
    void setEnableHeader(bool on) { m_enableHeader = on; }
    void setEnableFooter(bool on) { m_enableFooter = on; }
    bool isEnableHeader() const { return m_enableHeader; }
    bool isEnableFooter() const { return m_enableFooter; }
    bool isPushSlideEnable() const { return m_pushSlideEnable; }
    bool isWorkLayerSlide() const { return m_workLayerSlideFlg; }
    bool isSubHeaderSlide() const { return m_subHeaderSlideFlg; }

    // The sub-header from the header layout: plate (title), back button and title label on the
    // layer. A y of 151 keeps the layout; any other y puts the back button there and keeps the
    // plate and label at their distance to it. Greyed: plate and label grey.
    virtual void createSubHeader(const std::string& title, int layerIndex, int backButtonId, bool withBack,
                                 bool greyed, float x, float y);
    // The quest road's sub-header, built afresh on the cleared layer: the location plate, the
    // back button (showBack; disabled with backDisabled) and the title label, which is answered.
    // A yOverride of 151 keeps the layout; another puts the back button at that y and plate and
    // title at their distance to it. Without the back button the title takes its room too.
    StringLabelList* createQuestSubHeader(const std::string& title, int layerIndex, int backButtonId, int showBack,
                                          int backDisabled, float yOverride);
    // The layer of the last quest sub-header built (-1 before the first).
    static int getLastSubHeaderLayer();
    virtual void createSubHeaderTitle(int layerIndex);
    virtual void createSubHeaderLabel(const std::string& text, int layerIndex);
    void setSubHeaderTitleGray(bool gray);
    engine::CCNode* getSubHeaderTitle() const { return m_subHeaderTitle.node; }
    engine::CCNode* getSubHeaderLabel() const { return m_subHeaderLabel.node; }
    int getSubHeaderLayer() const { return m_subHeaderLayer; }
    // The label kept under (group, key) of the UI cache, made empty on the layer when missing;
    // then its colour and text are set and it is placed again by its alignment.
    StringLabel* getOrCreateCachedLabel(int layerIndex, const std::string& groupKey, const std::string& labelKey,
                                        const std::string& text, const engine::ccColor3B& color, int alignment,
                                        int fontSize);

protected:
    // A dictionary the scene owns from construction to destruction.
    struct OwnedDictionary {
        OwnedDictionary();
        ~OwnedDictionary();
        OwnedDictionary(const OwnedDictionary&) = delete;
        OwnedDictionary& operator=(const OwnedDictionary&) = delete;
        engine::CCDictionary* dict;
    };
    // A node the scene keeps retained; set releases the one before.
    struct RetainedNode {
        RetainedNode() = default;
        ~RetainedNode();
        RetainedNode(const RetainedNode&) = delete;
        RetainedNode& operator=(const RetainedNode&) = delete;
        void set(engine::CCNode* next);
        engine::CCNode* node = nullptr;
    };

    int m_canvasX = 0;
    int m_canvasY = 0;
    OwnedDictionary m_sceneBatchNodes;
    OwnedDictionary m_sceneLayoutNodes;
    RetainedNode m_subHeaderTitle;
    RetainedNode m_subHeaderLabel;
};

// Binds the archives of a resource group and answers the bind check.
bool bindResourceCpk(const std::string& group);
// The lines of a table file found through the engine's file utilities.
engine::CCArray* loadCsvTableByName(const std::string& fileName);

