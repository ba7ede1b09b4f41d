#pragma once
// The popup that asks the player once whether the missing files may download in the
// background: a framed window on layer 70 built from the notice layout and sprite sheet, with
// a heading, a body text and two buttons. Button 1 answers yes, button 2 no; the answer goes to
// the background downloader (flags, analytics, a refusal cancels the queued installs) and then
// to the scene that opened the popup, with the popup's id, and the popup closes. A touch off
// both buttons does nothing. Its back action goes to a title screen that starts afresh. Main
// thread only.

#include "Classes/app/GameScene.h"

#include <string>

namespace engine {
class CCSpriteBatchNode;
}

class SpriteButton;
class StringLabelList;

class BkgdDownloadNoticeScene : public GameScene {
public:
    static constexpr int kWindowLayer = 70;
    static constexpr int kYesButtonId = 1;
    static constexpr int kNoButtonId = 2;
    static constexpr const char* kLayoutName = "layout/notice/layout_notice_popup";
    static constexpr const char* kSheetPlist = "image/ui/notice/notice.plist";
    static constexpr const char* kSheetImage = "image/ui/notice/notice.png";

    explicit BkgdDownloadNoticeScene(GameScene* parent = nullptr, int popupId = 0);
    // The scene that opened the notice and the popup id it answers that scene with (the login
    // uses 7); the scene is not retained.
    void setParent(GameScene* parent, int answerId)
    {
        m_parentScene = parent;
        m_popupId = answerId;
    }

    void initialize() override;
    void releaseLayers() override;
    void updateEvent() override {}
    bool onTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void setupHeader() override {}
    void onBack() override;

    // The frame pieces in the window's batch node, the two buttons and the two texts, each at
    // its layout entry; a piece whose entry or image is missing is left out.
    void createWindow();
    // A button of the two images sized to the button entry, its text centred in the text entry.
    SpriteButton* addNoticeButton(int layerIndex, const std::string& buttonEntry, const std::string& textEntry,
                                  int buttonId, const std::string& pressedImage, const std::string& normalImage,
                                  const std::string& text);

    // Button 1 (yes) or 2 (no); any other button is ignored, and so is a second answer.
    void onButton(int button);

    GameScene* getParentScene() const { return m_parentScene; }
    int getPopupId() const { return m_popupId; }
    bool isAnswered() const { return m_answered; }
    engine::CCSpriteBatchNode* getWindowBatch() const { return m_windowBatch; }
    SpriteButton* getYesButton() const { return m_yesButton; }
    SpriteButton* getNoButton() const { return m_noButton; }
    StringLabelList* getHeading() const { return m_heading; }
    StringLabelList* getBody() const { return m_body; }

private:
    StringLabelList* addWindowText(const std::string& entryName, const std::string& textKey, int fontSize);

    GameScene* m_parentScene;  // not retained
    int m_popupId;
    bool m_answered = false;
    // Children of the window layer while it is shown; cleared with the layer.
    engine::CCSpriteBatchNode* m_windowBatch = nullptr;
    SpriteButton* m_yesButton = nullptr;
    SpriteButton* m_noButton = nullptr;
    StringLabelList* m_heading = nullptr;
    StringLabelList* m_body = nullptr;
};
