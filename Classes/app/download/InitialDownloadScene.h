#pragma once
// The screen pushed over a scene while the install queue fetches its files in the foreground:
// in mode 2 a plain loading animation, in modes 1 and 7 the full first-download presentation
// (the loading animation project, three running characters, the title music; mode 7 first takes
// the background installs over). With show progress it draws a gauge and the percentage of
// finished installs. Each frame it watches the queue: a failed install or 180 s of frame time
// without any progress opens the error notice, and once the queue is done it pops itself 20
// frames later (in mode 1 after the characters ran out). Main thread only.

#include "Classes/app/GameScene.h"

#include <string>

class BitmapLabelEx;
class GameSprite;
class LayoutCacheList;
class EdgeAnime;

class InitialDownloadScene : public GameScene {
public:
    static constexpr int kCloseFrames = 20;
    static constexpr float kStallSeconds = 180.0f;
    static constexpr int kLayer = 82;
    static constexpr int kDimLayer = 81;
    static constexpr int kFillLayer = 2;
    static constexpr int kCharacterCount = 3;
    // The screen's layout (per screen kind), and the common table placed at its entry
    // "download_logo_offset".
    static constexpr const char* kScreenLayout = "layout/download/layout_download";
    static constexpr const char* kLayoutTable = "layout/download/layout_download_common.csv";
    static constexpr const char* kTitleMusic = "wq002_maintheme.acb";

    InitialDownloadScene();
    ~InitialDownloadScene() override;

    void setMode(int mode, bool showProgress)
    {
        m_mode = mode;
        m_showProgress = showProgress;
    }
    // The scene whose updateEvent runs under this one every frame and whose
    // releaseSceneResources is the step after the download (not retained).
    void setParentScene(GameScene* parent) { m_parentScene = parent; }

    void initialize() override;
    void loadSceneResources() override;
    void releaseLayers() override;
    void onBack() override { GameScene::onBack(); }
    void setupHeader() override {}
    void startLeaveTransition() override {}
    void onSceneStart() override;
    void onNoticeClosed(int popupId) override;
    void updateEvent() override;
    bool onTouchBegan(engine::CCTouch*, engine::CCEvent*) override { return true; }

    // The whole part of the percentage of `done` installs out of `total`, followed by "%": 0 for
    // none done, 100 when all are.
    static std::string percentText(int total, int done);

    void startDownloadAnimation();
    void startLoadingAnimation();
    void runCharactersOut();

    // Whether an unfinished primary installer of the pool advanced since the last call; each
    // installer looked at takes its progress as the new reference, and the walk stops at the
    // first that advanced. The stall timer starts again whenever this is true.
    bool isInstallerProgressing() const;

    bool isFinished() const { return m_finished; }
    bool isCompletionSeen() const { return m_completionSeen; }
    int getMode() const { return m_mode; }
    int getTotal() const { return m_total; }
    int getShown() const { return m_shown; }
    float getStallTime() const { return m_stallTime; }
    GameSprite* getProgressBar() const { return m_progressBar; }
    BitmapLabelEx* getPercentText() const { return m_percentText; }
    LayoutCacheList* getLayout() const { return m_layout; }
    EdgeAnime* getCharacter(int index) const { return m_characters[index]; }

private:
    void buildProgress();
    void addDimRect();
    void onCharactersOut();

    GameSprite* m_progressBar = nullptr;  // retained; its horizontal scale is the progress
    bool m_finished = false;
    int m_closeCountdown = 0;
    bool m_showProgress = false;
    bool m_completionSeen = false;
    GameScene* m_parentScene = nullptr;  // not retained
    EdgeAnime* m_characters[kCharacterCount] = {};  // retained
    BitmapLabelEx* m_percentText = nullptr;  // retained
    int m_mode = 0;
    int m_total = 0;
    int m_shown = 0;
    float m_stallTime = 0.0f;
    LayoutCacheList* m_layout = nullptr;  // retained
    EdgeAnime* m_loadingRunner = nullptr;  // retained, mode 2
    bool m_closing = false;
};
