#pragma once
// The direct base of every game screen: fills the entry stages with the common work, waits for
// the screen's server requests (with the connection screen over it), delays pushes and pops,
// plays the black-cover and slide changes, refuses input while anything moves, and writes a
// thrown text to the log. Screens implement `initialize` and `updateEvent`. Main thread only.

#include "Classes/app/BaseScene.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/util/RetainedSlot.h"

#include "engine/CCGeometry.h"
#include "engine/ccTypes.h"

#include <cstddef>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCSpriteBatchNode;
class CCTouch;
class CCLayerColor;
class CCNode;
} // namespace engine

class CriFileLoader;
class NodeStatus;
class RequestData;
class ResourceMstBase;
class SpriteButton;
class TouchObject;
class ConfirmScene;
class LayoutCache;
class LayoutCacheList;
class LayoutControl;
class NoticeScene;
class StepScene;
class StringLabel;
class StringLabelList;
struct ConfirmSettings;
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
    bool isInputEnabled() override;

    // Waits 0.1 s (pushDelay when set) before the push is handed over (refused as the base's).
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
    // Opens a notice over the scene (openNotice, the back button kept).
    virtual void showNotice(int popupId, const std::string& textKey);
    // After a failed archive bind (its damaged download deleted): the "CPK_LOAD_ERROR" notice
    // over the scene, whose closing restarts the game (kRestartPopupId) so that the file is
    // fetched again. Every game scene's entry installs it as the file manager's load-error
    // handler for the running scene.
    static void showCpkLoadError(GameScene* scene);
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
    // The (id, announced version) of the map resources this download requested.
    std::vector<std::pair<int, int>> m_mapVersionsRequested;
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
    // Stage 2: with master data wanted, every file of the foreground download list is queued on
    // the installer and the installs start.
    void startMstDownload() override;
    // Stage 4: with resources wanted, every listed resource that has a record and is missing on
    // disk is queued; with at least one the installs start.
    void startResourceDownload() override;
    // Queues every master file of the foreground list whose versioned file the device lacks
    // (local versioned name, remote address under the table's server folder) on the scene's
    // installer, starts the installs and sets
    // the scene's download-stage flags to `showProgress` (the download screen shows the
    // progress while they are set). Answers the number of files queued.
    int startMstFileDownloads(bool showProgress);
    // Decides one resource's download and queues it on the installer; false when there is
    // nothing to fetch (or, with `skipIfPresent`, the file is on disk already).
    bool requestResourceDownload(ResourceMstBase* resource, bool skipIfPresent);
    // Whether the tutorial needs the resource fetched: never outside the tutorial nor for a map
    // resource; otherwise unless it is in the resource group "tuto".
    virtual bool needsResourceDownload(ResourceMstBase* resource);
    int getResourceDownloadCount() const { return m_resourceDownloadCount; }
    bool isMstDownloadWanted() const { return m_mstDownloadWanted; }
    bool isResLoadWanted() const { return m_resLoadWanted; }

    // The sub-header layer slides in from x = -424 to x = 0 (subHeaderSlideFlg, a visible layer
    // holding nodes).
    void playPushSlideIn();
    // The sub-header layer slides 424 points to the left after the slide delay.
    void playSlideOutToLeft();
    // The work layers slide in from the right edge (plus 100 points) to x = 0.
    void slideInContentFromRight();
    // The work layers slide out to the right edge plus 100 points after the slide delay.
    void slideOutContentToRight();
    // Whether a slide-enabled work layer stands off x = 0.
    bool workLayersDisplaced() const;
    int getSubHeaderLayer() const { return m_subHeaderLayer; }
    void setSlideDelay(float delay) { m_slideDelay = delay; }
    // A black-cover pop after the pop delay.
    void popSceneWithCover();
    // Takes both black covers off layer 75.
    void removeCoverRects();
    bool isLayerAnimating(int layerIndex);
    bool onLayerTouchBegan(engine::CCTouch* touch, engine::CCEvent* event, int layerIndex);
    // While a button is held a move of under 20 points up or down from where the touch began is
    // swallowed; otherwise the layer scrolls with it.
    bool onLayerTouchMoved(engine::CCTouch* touch, engine::CCEvent* event, int layerIndex);
    bool onLayerTouchEnded(engine::CCTouch* touch, engine::CCEvent* event, int layerIndex);
    // The first tagged node of the layer under the touch; untagged nodes (tag 0 or -1) are
    // containers searched in turn, never hit themselves.
    engine::CCNode* findTouchObjectInLayer(int layerIndex, engine::CCTouch* touch);
    // Drag reports off; a layer with a scroll bar goes back to its initial scroll state.
    void resetLayerScroll(int layerIndex);

protected:
    // Whether a button of the scene is held by the current touch.
    virtual bool isButtonHeld() const { return false; }
    // Whether the touch lies on the tagged node (a touch area by its rectangle, any other node
    // by its bounding box).
    virtual bool isTouchOnObject(engine::CCNode* node, engine::CCTouch* touch);
    // ---- Popups, notices, step changes and the common chrome ----
public:
    // The storage counts that the capacity checks compare; the unit, item, equipment and
    // materia features register them at start-up. Until then (or for a kind without its count)
    // nothing is full, and the first check logs the missing look-up once.
    struct StorageLookup {
        int (*capacity)(int kind, int subKind) = nullptr;
        int (*unitCount)() = nullptr;
        // Storage slots of the items of one item kind (1 consumables, 2 and 3 materials).
        int (*itemSlotCount)(int itemKind) = nullptr;
        int (*equipCount)() = nullptr;
        int (*materiaCount)() = nullptr;
    };
    static void setStorageLookup(const StorageLookup& lookup);
    // Leaving a town from the footer's home question (-1996 answered yes): the field map
    // registers the release of its drawing and effects and the map state it stores. Without it
    // the town is left all the same and the missing hook is logged once.
    using TownExitHook = void (*)();
    static void setTownExitHook(TownExitHook hook);

    // Passes a popup's answer to its opener (yes: onConfirmYes, no: onConfirmNo, with the id).
    // -1996 answered yes is the footer's home question in a town and is handled here: outside
    // a town it does nothing.
    static void dispatchPopupResult(GameScene* parent, int popupId, bool yes);
    // The connection-error notice: its closing tries again what failed.
    static constexpr int kConnectErrorPopupId = -3997;
    // The notice of an install error or of master data that did not load: its closing goes
    // back to the title.
    static constexpr int kTitleBackPopupId = -3993;
    static constexpr int kTitleSceneId = 4;
    static constexpr int kStartupSceneId = 1;
    // The ids of the server-message notices whose closing acts the same on every screen.
    static constexpr int kOpenLinkPopupId = -3998;
    static constexpr int kQuitPopupId = -3999;
    static constexpr int kQuitSecondPopupId = -3988;
    static constexpr int kDropAccountAndQuitPopupId = -3996;
    static constexpr int kCoverFadePopupId = -3995;
    static constexpr int kDropAccountToTitlePopupId = -3994;
    static constexpr int kRestartPopupId = -3992;
    static constexpr int kRestartVariantPopupId = -3991;
    // A closed notice's answer to its opener, before the notice pops:
    //   kOpenLinkPopupId      opens the link that came with the server message (only an
    //                         "http://" or "https://" text);
    //   kConnectErrorPopupId  retries the opener's failed server exchange and, when the install
    //                         pool failed, the failed installs, then reaches onNoticeClosed (a
    //                         step scene starts its queue again there);
    //   kDropAccountAndQuitPopupId  deletes the account backup and ends the process (status 1);
    //   kQuitPopupId, kQuitSecondPopupId  end the process (status 1);
    //   kCoverFadePopupId     the opener leaves with the cover fade;
    //   kDropAccountToTitlePopupId  deletes the account backup, then the title;
    //   kTitleBackPopupId     the title (scene id 4 from the factory);
    //   kRestartPopupId, kRestartVariantPopupId  a new start-up scene made after a notice
    //                         (its variant flag set for the second);
    //   any other id          onNoticeClosed.
    // Scene changes clear the shared layers; the process ends through quitApplication.
    static void dispatchNoticeClosed(GameScene* opener, int popupId);
    // Who builds the start-up scene for the restart notices (createdAfterNotice is always true
    // here); without one the factory's scene of id 1.
    using RestartSceneCreator = GameScene* (*)(bool createdAfterNotice, bool noticeVariant);
    static void setRestartSceneCreator(RestartSceneCreator creator);
    // The link kept from the last server message shown over this scene (empty when none).
    const std::string& getServerMessageLink() const { return m_serverMessageLink; }
    bool checkServerMessage() override;
    // Shows a pending server message as a notice with the id of its kind; false when none.
    virtual bool showServerMessage();
    virtual void onServerMessageChecked(bool /*noMessage*/) {}
    virtual void onLeaveMenu() {}
    // The notice opener: a JSON object of texts by language code (the current language, else
    // "en", else empty), or else a message key. The text is shown as it stands.
    NoticeScene* openNotice(int popupId, const std::string& text, bool disableBack);
    // The message a notice shows for the text (the rule above).
    static std::string noticeMessage(const std::string& text);
    void showNoticeText(const std::string& text, bool disableBack);
    // The standard window (see ConfirmSettings); font size in the low and message alignment in
    // the high 32 bits of fontSizeAndAlignment (0: the defaults); red yes in the low and
    // no-decides in the second byte of flags.
    void showConfirmPopup(int popupId, const std::string& title, const std::string& message,
                          const std::string& yesLabel, const std::string& noLabel, bool mask, bool withNo,
                          std::int64_t fontSizeAndAlignment, int flags);
    ConfirmScene* openConfirmScene(int popupId, const ConfirmSettings& settings);
    void showYesNoPopup(int popupId, const std::string& message);
    // Full at count >= capacity when adding, else at count > capacity; opens the storage
    // question of the first full kind and answers true.
    bool checkUnitOverCap(int popupId, bool adding);
    bool checkItemOverCap(int popupId, bool adding);
    // Disables the scene's back button when `disabled`, enables it otherwise (when it has one).
    void setHeaderButtonEnabled(bool disabled);
    void setHeaderGrayed(bool grayed);

    StepScene* goToStepScene(int nextSceneId, bool clearLayers, int fallbackSceneId);
    StepScene* goToStepSceneWithCover(int nextSceneId);
    StepScene* changeSceneViaStep(GameScene* next, bool keepCovered);
    StepScene* changeSceneViaStepWithCover(GameScene* next, bool cover);

    // The header's numbers (the name and coins too `withName`).
    void updateHeader(bool withName);
    // Buttons enabled by the footer flag, then the badges when they changed.
    void refreshFooter();
    // Clears the slid-out flag; refreshes an existing footer, else creates it.
    void setupFooter();
    // The footer from "layout/footer/layout_footer" with tags -1996 to -1991, its buttons
    // registered with the scene.
    void createFooter();
    void enableFooterButtons(bool enable);
    void setFooterEnabled(bool enable);
    void showFooterTicker();
    void setTickerVisible(bool visible);
    // Header, footer and ticker released; all 84 layers cleared.
    void clearHeaderAndFooter();
    // The header, the footer and its ticker emptied from their layers, and the nodes their
    // records keep for refreshes released.
    static void releaseHeaderAndFooter();

protected:
    // Per-frame and entry work of the common chrome, run by the pipeline.
    void updateSystemBar();
    void updateChrome();
    void refreshHeaderAndFooter();
    void refreshChromeOnReentry();
    // Buttons and touch routing ------------------------------------------------------------
public:
    // The layer's touch list, or the scene's own list above layer 70; `userValue` becomes the
    // touch priority and the tap effect "hide the pressed look".
    void registerButton(SpriteButton* button, std::uint16_t userValue);
    // A button of the images at (x, y), attached and registered with the tag as its priority;
    // null without a normal image.
    SpriteButton* addSpriteButton(int layerIndex, int buttonId, engine::CCNode* normal, engine::CCNode* overlay,
                                  engine::CCNode* highlight, engine::CCNode* flash, int tag, float x, float y);
    SpriteButton* addLabeledSpriteButton(int layerIndex, int buttonId, engine::CCNode* normal,
                                         engine::CCNode* overlay, engine::CCNode* highlight, engine::CCNode* flash,
                                         int tag, float x, float y);
    bool pressButtonAtTouch(engine::CCTouch* touch);
    // The first enabled, visible button of the list whose layer view holds the touch and whose
    // touch area it hits; that button is shown pressed.
    SpriteButton* findTouchedButton(engine::CCArray* buttons, engine::CCTouch* touch);
    bool releaseButtonAtTouch(engine::CCTouch* touch, bool handled);
    void cancelPressedButtonOnMove(engine::CCTouch* touch, bool handled);
    // Hides the pressed look, drops the pressed button and stops the repeat.
    void cancelPressedButton();
    // Drops the pressed button and stops the repeat.
    void releasePressedButton();
    bool isButtonTapped(int buttonId, engine::CCTouch* touch);
    bool isTouchOnButton(TouchObject* area, int layerIndex, engine::CCTouch* touch);
    // (x, y) in view points. Nothing hits during the settle frames, while a change is pending,
    // on a hidden touch area, or on a hidden layer or one whose scrolling is off.
    bool isTouchObjectHitAt(TouchObject* object, int layerIndex, float x, float y);
    // The touch area registered under the tag, hit at the touch location moved by (dx, dy).
    bool isTouchObjectHit(int tag, engine::CCTouch* touch, float dx = 0.0f, float dy = 0.0f);
    bool isTouchObjectHitAtLast(TouchObject* object, int layerIndex);
    bool isTouchInfoOnButton(TouchObject* area, int layerIndex, TouchInfo* record);
    // The first touch area among the container's children (depth first; children tagged -1 or
    // 0 are containers) that the touch hits.
    TouchObject* findHitTouchObject(int layerIndex, engine::CCNode* container, engine::CCTouch* touch);
    void playButtonFeedback(SpriteButton* button);
    void playRepeatFeedback(SpriteButton* button);
    // Started within 30 points of the bottom or top window edge and moved 30 points or more
    // vertically.
    static bool isEdgeSwipe(engine::CCTouch* touch);
    // Searches the shared layers for the tag (into batch nodes, skipping bitmap labels).
    NodeStatus* findNodeByTag(int tag);
    bool cancelAndBack() override;
    void onTouchHold(TouchInfo* record) override;
    void onLongPress(TouchInfo* record) override;

    virtual void onLongPressed(TouchInfo*) {}
    // Whether the footer took the button (the footer menu belongs to the footer's screens).
    virtual bool handleFooterMenu(SpriteButton* button);
    virtual void onButtonPressed(SpriteButton*) {}
    virtual void onButtonLongPressed(SpriteButton*) {}
    virtual void updatePressedButton(SpriteButton*) {}
    virtual void onPullDownSelected(int /*tag*/) {}

    SpriteButton* getPressedButton() const { return m_pressedButton.get(); }
    engine::CCArray* getOwnButtons() const { return m_ownButtons.get(); }
    const std::vector<int>& getButtonLayers() const { return m_buttonLayers; }
    float getHeldTime() const { return m_heldTime; }
    int getButtonSoundId() const { return static_cast<int>(m_buttonSoundId); }
    const engine::CCPoint& getLastTouchPoint() const { return m_lastTouchPoint; }

protected:
    // A retained reference that lets go when replaced and when the scene is destroyed.
    template <typename T>
    using Retained = RetainedRef<T>;

    bool routeTouchBegan(engine::CCTouch* touch, engine::CCEvent* event);
    void routeTouchMoved(engine::CCTouch* touch, engine::CCEvent* event);
    bool routeTouchEnded(engine::CCTouch* touch, engine::CCEvent* event);
    void routeTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event);
    // Plays the button's sound; a sound that started stops the last button sound.
    void playButtonSound(SpriteButton* button);
    // The held-button repeat, once a frame.
    void updateHeldButtonRepeat();

    std::vector<int> m_buttonLayers;
    Retained<engine::CCArray> m_ownButtons;
    Retained<SpriteButton> m_pressedButton;
    float m_repeatInterval = 0.25f;
    unsigned int m_buttonSoundId = 0;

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
    // The scene's batch node registered under the name; when there is none, one of the texture
    // (read through the shared archive loader) with capacity 1 is made, added to the layer at
    // the z-order and registered. Null when the texture cannot be read or its name is unsafe.
    engine::CCSpriteBatchNode* addSceneBatchNode(const std::string& name, const std::string& textureFile,
                                                 int layerIndex, int zOrder);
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
    // The sub-header's back button at the entry "sub_header_back_btn" from the common sheet's
    // images, registered and kept as the scene's back button; null without the entry.
    SpriteButton* createBackButton(int layerIndex, int buttonId);
    // A button of the sprites of the normal, pressed and (when its key is not empty) label
    // entries, added under the parent, at the normal sprite's position; button id = idOffset +
    // the scene's button id base + 1; then enabled or disabled. Null without the normal image.
    SpriteButton* addLayoutButton(int layerIndex, engine::CCNode* parent, int idOffset, bool enabled,
                                  const std::string& normalKey, const std::string& pressedKey,
                                  const std::string& labelKey);
    // The base of the ids of the buttons the scene's layout builders make.
    virtual int getButtonIdBase() const { return 0; }
    engine::CCNode* getSubHeaderTitle() const { return m_subHeaderTitle.get(); }
    engine::CCNode* getSubHeaderLabel() const { return m_subHeaderLabel.get(); }
    SpriteButton* getBackButton() const { return m_backButton.get(); }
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

    int m_canvasX = 0;
    int m_canvasY = 0;
    OwnedDictionary m_sceneBatchNodes;
    OwnedDictionary m_sceneLayoutNodes;
    Retained<engine::CCNode> m_subHeaderTitle;
    Retained<engine::CCNode> m_subHeaderLabel;
    Retained<SpriteButton> m_backButton;

public:
    // Frees what the screen loaded for itself; a download overlay calls it on its owner when it
    // closes. Empties and releases the loaded-resource list; when a record lay under a
    // "resources" path, the packed archives are unbound too. Nothing without a list.
    virtual void releaseSceneResources();

protected:
    // The download overlay of the entry stages: a DownloadScene without owner.
    BaseScene* createDownloadScene() override;

    // ---- Start afresh on entry ----
public:
    // Set on a screen built to be returned to from a popup that leaves the running flow (the
    // title screen reads it when it enters).
    virtual void setResetOnEnter(bool on) { m_resetOnEnter = on; }
    bool isResetOnEnter() const { return m_resetOnEnter; }

private:
    bool m_resetOnEnter = false;
    // ---- Scene resources, footer-menu jumps and the values they leave for other screens ----
public:
    // The resource records the screen loaded (taken over and retained; null drops the list).
    void setLoadedResources(engine::CCArray* resources);
    engine::CCArray* getLoadedResources() const { return m_loadedResources.get(); }

    // The feature states a jump through the footer menu resets; each feature registers its own
    // (an unset one is skipped). The gacha lists stay while the tutorial runs.
    struct FooterMenuResets {
        void (*homeState)() = nullptr;
        void (*rankingBattle)() = nullptr;
        void (*gachaLists)() = nullptr;
        void (*colosseum)() = nullptr;
        void (*equipmentGrowth)() = nullptr;
    };
    static void setFooterMenuResets(const FooterMenuResets& resets);
    static void resetModeStateForFooterMenu();
    static void resetAfterFooterMenu() { resetModeStateForFooterMenu(); }

    // Makes the friend screen send its friend-list request on its next entry.
    static void requestFriendRefresh();
    static bool isFriendRefreshRequested();
    static void clearFriendRefreshRequest();
    // The scene the unit and party screens, and the item top screen, return to (100 = home).
    static void setUnitReturnSceneId(int sceneId);
    static int getUnitReturnSceneId();
    static void setItemReturnSceneId(int sceneId);
    static int getItemReturnSceneId();

protected:
    Retained<engine::CCArray> m_loadedResources;
    // ---- List screens' helpers: layout buttons, content slides and the stored selection ----
public:
    // addLayoutButton on the scene's content layer k.
    SpriteButton* addLayoutButtonOnContentLayer(int k, engine::CCNode* parent, int idOffset, bool enabled,
                                                const std::string& normalKey, const std::string& pressedKey,
                                                const std::string& labelKey);
    // A button of the normal image only, standing at the entry's position + (dx, dy) in table
    // coordinates (dy < 0 is higher up); null without the entry's image.
    SpriteButton* addSingleImageLayoutButton(int layerIndex, engine::CCNode* parent, int idOffset, bool enabled,
                                             const std::string& normalKey, int dx, int dy);
    // Content layer 14 slides in from one window width to the left over 0.3 s.
    void slideContentInFromLeft();
    // The raid dungeon screen.
    void openSceneById13006() { changeSceneById(13006); }
    // Asks the scene's selection check; when it refuses, (a, b, c) become the stored selection.
    void storeSelectionIfAccepted(int a, int b, int c);
    virtual bool checkSelection(int /*a*/, int /*b*/, int /*c*/) { return true; }
    int getStoredSelection(int index) const { return index >= 0 && index < 3 ? m_storedSelection[index] : 0; }

protected:
    int m_storedSelection[3] = {0, 0, 0};
    // ---- Buttons of sprite frames at layout entries ----
public:
    // Each looks the entry up in the layout registry, makes the frames sprites in their batch
    // nodes (anchor (0, 1), natural size unless stretched) and registers a button of them at
    // the entry's x and y (addLabeledSpriteButton). Null when the entry or the normal frame is
    // missing. The pressed frame is the highlight; a label frame from the label batch is the
    // overlay and a second copy of it the flash image.
    SpriteButton* addFrameButtonAtLayout(engine::CCSpriteBatchNode* batch, int layerIndex, int buttonId,
                                         const std::string& layoutKey, const std::string& normalFrame,
                                         const std::string& pressedFrame);
    // Frames prefix + "1.png" (normal) and prefix + "2.png" (pressed).
    SpriteButton* addNumberedFrameButton(engine::CCSpriteBatchNode* batch, int layerIndex, int buttonId,
                                         const std::string& layoutKey, const std::string& prefix);
    SpriteButton* addLabeledNumberedFrameButton(engine::CCSpriteBatchNode* batch,
                                                engine::CCSpriteBatchNode* labelBatch, int layerIndex, int buttonId,
                                                const std::string& layoutKey, const std::string& prefix,
                                                const std::string& labelFrame);
    // Both frames stretched to the entry's size; id = buttonId + the id base + 1.
    SpriteButton* addStretchedFrameButton(engine::CCSpriteBatchNode* batch, int layerIndex, int buttonId,
                                          const std::string& layoutKey, const std::string& normalFrame,
                                          const std::string& pressedFrame);
    SpriteButton* addLabeledFrameButton(engine::CCSpriteBatchNode* batch, engine::CCSpriteBatchNode* labelBatch,
                                        int layerIndex, int buttonId, const std::string& layoutKey,
                                        const std::string& labelFrame, const std::string& normalFrame,
                                        const std::string& pressedFrame);
    // As addLabeledFrameButton at y = entry y - dy, moved down 40 a row past the third when the
    // screen has four rows or more.
    SpriteButton* addLabeledFrameButtonInRow(engine::CCSpriteBatchNode* batch, engine::CCSpriteBatchNode* labelBatch,
                                             int layerIndex, int buttonId, const std::string& layoutKey,
                                             const std::string& labelFrame, const std::string& normalFrame,
                                             const std::string& pressedFrame, float dy);
    SpriteButton* addLayoutSpriteButton(engine::CCNode* parent, int layerIndex, int buttonId, bool enabled,
                                        const std::string& normalKey, const std::string& pressedKey,
                                        const std::string& labelKey)
    {
        return addLayoutButton(layerIndex, parent, buttonId, enabled, normalKey, pressedKey, labelKey);
    }
    // Whether the touch, through the layers' screen offsets, lies in the entry "menu_area".
    bool isTouchInMenuArea(engine::CCTouch* touch) const;
    int getLayoutRowCount() const { return m_layoutRowCount; }
    void setLayoutRowCount(int count) { m_layoutRowCount = count; }

protected:
    struct FrameButtonParts {
        engine::CCSpriteBatchNode* batch = nullptr;
        engine::CCSpriteBatchNode* labelBatch = nullptr;
        std::string normalFrame;
        std::string pressedFrame;
        std::string labelFrame;
        bool stretched = false;
        float dy = 0.0f;  // how far above its entry the button stands
    };
    SpriteButton* addFrameButtonOfParts(int layerIndex, int buttonId, const std::string& layoutKey,
                                        const FrameButtonParts& parts);
    int m_layoutRowCount = 0;
    // ---- Header, layer and request helpers of the screens ----
public:
    // Clears the layer (with re-init), builds the scene's sub-header there and remembers the
    // layer process-wide as the header layer.
    void createHeader(const std::string& title, int layerIndex, int backButtonId, bool withBack, bool greyed,
                      float x, float y);
    // The layer of the last header built (-1 before the first).
    static int getHeaderLayer();
    // Removes the node registered under the name from its layer (with clean-up) and forgets it.
    void removeLayerNode(const std::string& name);
    // Sends the request to the game server's base URL; takes over the caller's reference.
    void sendRequestToApi(RequestData* request) { sendRequest(request); }
    // The key's message text formatted with the value.
    std::string formatText(const std::string& key, int value);
    // Whether the scene's connection has a current exchange that failed.
    bool hasConnectionError() const;
public:
    // Enters the rows into the shared layout list at offset (0, 0), then applies "main_canvas".
    void addLayoutRowsAndCanvas(engine::CCArray* rows);
    // ---- Scenes opened over another that answer it and close ----
public:
    // The scene this one answers (not retained: it stays below) and the id the answers carry.
    void setAnswerTarget(GameScene* opener, int popupId)
    {
        m_answerTarget = opener;
        m_answerPopupId = popupId;
    }
    GameScene* getAnswerTarget() const { return m_answerTarget; }
    int getAnswerPopupId() const { return m_answerPopupId; }
    // Answers "no" to the opener, then pops without fade after the pop delay.
    void answerAndClose();
    // Clears both selection flags, then pops as above.
    void resetSelectionAndClose();
    void setSelectionFlag(int index, bool set)
    {
        if (index >= 0 && index < 2)
            m_selectionFlags[index] = set;
    }
    bool getSelectionFlag(int index) const { return index >= 0 && index < 2 && m_selectionFlags[index]; }
    // When a newer application is required, changes (without clearing layers) to a new
    // AppVersionupScene and answers true; false otherwise.
    bool checkAppVersionUp();

protected:
    std::string m_serverMessageLink;
    GameScene* m_answerTarget = nullptr;
    int m_answerPopupId = 0;
    bool m_selectionFlags[2] = {false, false};

public:
    // A named event posted to the screen (a map message starting or ending); nothing here.
    virtual void onMessageEvent(const std::string& /*eventName*/) {}
    // The screen is left through its back path; screens that keep state across that override.
    virtual void onLeaveBack() {}
    // ---- Picture tutorials and the attached record ----
public:
    // Builds the picture-tutorial screen of a picture-story record starting at a page; the
    // picture-story feature registers it (until then no tutorial opens).
    using PictureTutorialCreator = BaseScene* (*)(engine::CCObject* record, int page);
    static void setPictureTutorialCreator(PictureTutorialCreator creator);
    // Dims the window (layer 76, window width by usable height), pushes the record's picture
    // tutorial at the page over this scene and drops the pressed button. Answers the pushed
    // scene; null, with nothing dimmed or pushed, without a record or a creator.
    BaseScene* showPictureTutorial(engine::CCObject* record, int page);

    // A record a scene opened over another carries while it runs; finishing the scene marks it
    // done for its owner.
    class AttachedRecord : public engine::CCObject {
    public:
        static AttachedRecord* create();
        bool isDone() const { return m_done; }
        void setDone(bool done) { m_done = done; }

    private:
        bool m_done = false;
    };
    // Retained; null detaches.
    void setAttachedRecord(AttachedRecord* record) { m_attachedRecord.reset(record); }
    AttachedRecord* getAttachedRecord() const { return m_attachedRecord.get(); }
    // With an attached record: marks it done and pops the scene after the pop delay, without
    // fade. Nothing otherwise.
    void finishAttachedAndPop();

protected:
    Retained<AttachedRecord> m_attachedRecord;
};

// The master text of "MST_MISSION_NAME_" + the id.
std::string getMissionName(int missionId);
// The end time (epoch seconds) minus the server's clock; negative once passed.
std::int64_t getRemainingSeconds(std::int64_t endTime);
template <class Record>
int getRemainingSeconds(const Record& record)
{
    return static_cast<int>(getRemainingSeconds(static_cast<std::int64_t>(record.getEndTime())));
}

// Empties the process-wide cache of tables read and parsed through the file loader; scenes
// call it when they leave.
void clearParsedFileCache();

// Binds the archives of a resource group and answers the bind check.
bool bindResourceCpk(const std::string& group);
// The lines of a table file found through the engine's file utilities.
engine::CCArray* loadCsvTableByName(const std::string& fileName);
