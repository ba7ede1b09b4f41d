#pragma once
// The account-creation screen of a device without a user id. The player types a name, ticks
// the consent box (the terms of use are one tap away) and confirms; the screen sends
// CreateUserRequest, turns the new-user switch on, stores the account and goes back to the
// login screen, which now finds a user id. A server message (a refused name, maintenance)
// brings it back to the input step. The typed name and the consent tick live for the whole
// process, so a visit to the terms page and a new screen keep them.

#include "Classes/ui/EditBoxGameScene.h"

#include <string>

class SpriteButton;

class CreateUserScene : public EditBoxGameScene {
public:
    static constexpr const char* kSheetPlist = "image/ui/common/common.plist";
    static constexpr const char* kSheetImage = "image/ui/common/common.png";
    static constexpr const char* kLayout = "layout/user/layout_userCreate";
    static constexpr int kLoginSceneId = 3;
    // Touch areas and the button of the screen.
    static constexpr int kNameArea = 1;
    static constexpr int kOkButtonId = 2;
    static constexpr int kConsentArea = 3;
    static constexpr int kTermsArea = 4;
    // Names keep at most this many characters of the name class.
    static constexpr int kNameLength = 8;
    static constexpr int kNameClass = 5;
    // 0 input, 3 account request sent, 4 account created, 1 switch update sent, 2 finished.
    enum Step { kInput = 0, kSwitchSent = 1, kFinished = 2, kCreateSent = 3, kCreated = 4 };

    // The first screen of a process takes the default name (trimmed of white space).
    CreateUserScene();
    ~CreateUserScene() override;

    void initialize() override;
    // Sends nothing.
    void sendInitialRequest() override;
    void updateEvent() override;
    // A shown server message: back to the input step (false); else 3 → 4 and 1 → 2.
    bool checkServerMessage() override;
    void releaseLayers() override;
    bool onTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    bool onTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    // The name box's text, cut to the name class, becomes the pending name.
    void onEditBoxEnd(int index, const std::string& text) override;

    // The operations of the screen's controls.
    void confirm();
    void toggleConsent();
    void openTerms();

    virtual int getStep() const { return m_step; }
    virtual void setStep(int step) { m_step = step; }
    virtual engine::CCNode* getLinkedScene() const { return m_linkedScene; }
    virtual void setLinkedScene(engine::CCNode* scene) { m_linkedScene = scene; }
    virtual const std::string& getNote() const { return m_note; }
    virtual void setNote(const std::string& note) { m_note = note; }

    int getNameBoxIndex() const { return m_nameBoxIndex; }
    engine::CCNode* getAgreeMark() const { return m_agreeMark; }
    SpriteButton* getOkButton() const { return m_okButton; }

    // The process-wide pending name and consent flag.
    static std::string& pendingName();
    static bool& consentGiven();

private:
    void buildScreen();
    void finish();

    int m_nameBoxIndex = -1;
    engine::CCNode* m_agreeMark = nullptr;  // on its layer
    SpriteButton* m_okButton = nullptr;     // on its layer
    int m_step = kInput;
    engine::CCNode* m_linkedScene = nullptr;
    std::string m_note;
};
