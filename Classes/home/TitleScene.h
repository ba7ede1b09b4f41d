#pragma once
// The title screen (scene id 4): the logo fades in over white, then the title layout comes up
// (logo and touch-to-start animations, or their still images when the animation file is
// missing, the publisher button, the information, recovery and help buttons with their
// captions, the copyright and the version label) and takes taps. Behind it the title-information
// sequence runs: the title request, the master files it names (TitleDownloadScene), then the
// start-up resources of the group "DEFINE"; a button tapped while downloaded master data could
// not be reloaded waits for a fresh run of the sequence. A tap in a start area hands over to
// the initialisation scene (scene id 2), after the one-time offer of high-resolution assets on
// a large screen. The back action asks before the process ends.
//
// This build has no social-network login: no social button, no existing-account or
// discard-device questions, no friend lists. Main thread only.

#include "Classes/app/GameScene.h"
#include "Classes/app/StateManageHelper.h"

#include "engine/CCGeometry.h"

#include <string>

class MstDataLoader;

namespace engine {
class CCNode;
}

class TitleScene : public GameScene {
public:
    static constexpr int kSceneId = 4;
    static constexpr int kInitializeSceneId = 2;
    static constexpr int kRecoverSceneId = 5;
    static constexpr int kInfoSceneId = 6;
    // The shared layer the title draws on.
    static constexpr int kTitleLayer = 3;

    // Button ids.
    static constexpr int kInfoButton = 100;
    static constexpr int kRecoverButton = 101;
    static constexpr int kPublisherButton = 103;
    static constexpr int kHelpButton = 108;
    // Popup ids.
    static constexpr int kExitPopup = 102;
    static constexpr int kHdPopup = 109;

    // Sequence states.
    enum { kSeqIdle = 0, kSeqTitleInfo = 1, kSeqMstDownload = 2, kSeqResourceDownload = 3 };
    // Sequence steps.
    enum { kStepEnter = 0, kStepRunning = 1, kStepDone = 2 };

    static constexpr const char* kLayoutTable = "layout/title/layout_title";
    static constexpr const char* kSheetPlist = "image/ui/title/title.plist";
    static constexpr const char* kSheetImage = "image/ui/title/title.png";
    static constexpr const char* kSceneFile = "scene/TitleScene.xml";
    static constexpr const char* kAnimationFile = "spritestudio/title_animation/title_animation.ssbp";
    // The user default that records that the high-resolution question was answered.
    static constexpr const char* kHdConfirmKey = "HDConfirmKey";

    // resetOnEntry 1: the whole client state is reset on entry (the factory's title); 0 when a
    // title sub-screen returns. Autoreleased, not entered.
    explicit TitleScene(int resetOnEntry);
    ~TitleScene() override;

    // Makes the factory's id 4 build a title that resets on entry.
    static void registerWithFactory();

    void sendInitialRequest() override;
    void loadSceneResources() override;
    void onSceneStart() override;
    void initialize() override;
    bool checkServerMessage() override;
    void updateEvent() override;
    void setupHeader() override {}
    void onBack() override;
    void onConfirmYes(int popupId) override;
    void onConfirmNo(int popupId) override;
    bool needsResourceDownload(ResourceMstBase*) override { return false; }
    bool onTouchBegan(engine::CCTouch*, engine::CCEvent*) override { return true; }
    bool onTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    // A loader whose stored version is below 1 is skipped (false, nothing queued). Otherwise
    // its versioned file must be on disk and load; when not, the file is queued in the
    // foreground download list and the answer is false.
    bool checkMstFile(MstDataLoader* loader);
    // Every registered loader has a version above 0 and its versioned file on disk.
    bool areMstFilesReady();

    // The white cover and the logo fading in over 1 s (intro phase 1).
    void playLogoIntro();
    // The title layout (intro phase 2).
    void buildLayout();
    // The start tap: analytics, then the high-resolution question or the initialisation scene.
    void startGame();
    void openTitleInfo();
    void openDataRecovery();
    // Pushes the sub-screen of the scene id over the title on its third and fourth content layers.
    void pushSubScreen(int sceneId);
    // The customer-support FAQ, 0.3 s later.
    void showSupportFaq();
    // Runs the title-information sequence again from state 1.
    void restartSequence();

    // "ver." and the application's short version.
    static std::string getVersionText();

    int getResetOnEntry() const { return m_resetOnEntry; }
    int getIntroPhase() const { return m_introPhase; }
    int getSequenceState() const { return m_sequence.getState(); }
    int getSequenceStep() const { return m_sequence.getCounter(); }
    int getSequenceNext() const { return m_sequence.getNextState(); }
    int getPendingButton() const { return m_pendingButton; }
    bool isRefreshNeeded() const { return m_refreshNeeded; }
    void setRefreshNeeded(bool on) { m_refreshNeeded = on; }
    bool isExitConfirmOpen() const { return m_exitConfirmOpen; }
    const engine::CCRect& getTouchStartRect() const { return m_touchStartRect; }
    const engine::CCRect& getTouchAreaRect() const { return m_touchAreaRect; }
    engine::CCNode* getLogoNode() const { return m_logoNode; }

private:
    void runSequence();
    // Leaves for the initialisation scene under the cover fade.
    void leaveToInitialize();
    void answerHdQuestion(bool yes);
    // A button of the layout entry's image (pressed: the same image) with the caption text
    // centred on it; null without the entry or its image.
    void addLayoutImageButton(int buttonId, const std::string& entryName);
    void openSupportFaqNow();

    int m_resetOnEntry;
    int m_introPhase = 0;
    engine::CCNode* m_logoNode = nullptr;  // a child of the title layer, not retained
    StateManageHelper m_sequence;          // state, step (its counter) and next state
    int m_pendingButton = 0;
    bool m_refreshNeeded = false;
    bool m_exitConfirmOpen = false;
    bool m_updateStarted = false;
    engine::CCRect m_touchStartRect;
    engine::CCRect m_touchAreaRect;
};

// The title backdrop behind the information list opened from the title (information mode 1):
// white fill, the logo, the publisher button image and the copyright on the scene's content
// layer 1, dimmed. Nothing in any other mode.
void drawTitleBackdrop(GameScene* scene);
