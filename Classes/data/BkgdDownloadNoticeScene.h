#pragma once
// The popup that asks the player once whether the missing files may download in the
// background. Its first button answers yes, its second no; the answer goes to the background
// downloader (flags, analytics, a refusal cancels the queued installs) and then to the scene
// that opened the popup, with the popup's id, and the popup closes. Its back action goes to the
// title screen. Main thread only.

#include "Classes/app/GameScene.h"

class BkgdDownloadNoticeScene : public GameScene {
public:
    static constexpr int kTitleSceneId = 4;

    BkgdDownloadNoticeScene(GameScene* parent, int popupId);

    void initialize() override;
    void updateEvent() override {}
    void setupHeader() override {}
    void onBack() override;

    // Button 1 (yes) or 2 (no); any other button is ignored.
    void onButton(int button);

    GameScene* getParentScene() const { return m_parentScene; }
    int getPopupId() const { return m_popupId; }
    bool isAnswered() const { return m_answered; }

private:
    GameScene* m_parentScene;  // not retained
    int m_popupId;
    bool m_answered = false;
};
