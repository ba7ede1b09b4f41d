#pragma once
// The standard yes/no question: a framed window with an optional title, the message and one or
// two buttons, pushed over the scene that opened it. It answers the opener exactly once with
// the popup id (yes, no, or the back action: no when there is a "no" button, else yes) and
// pops itself. Every touch ends in its own handler. Main thread only.

#include "Classes/app/GameScene.h"

#include <string>

class SpriteButton;
class StringLabelList;

// What the opener fills before the window is pushed.
struct ConfirmSettings {
    std::string title;
    std::string message;
    std::string noLabel = "middlebutton_label_no.png";  // empty: no "no" button
    std::string yesLabel = "middlebutton_label_yes.png";
    int noSound = -1;   // negative: the window plays the standard sound itself
    int yesSound = -1;
    int fontSize = 24;
    int messageAlignment = 1;
    bool mask = true;
    bool redYes = false;
    bool noUsesDecideSound = false;
    int layer = 70;
};

class ConfirmScene : public GameScene {
public:
    static constexpr int kYesButtonId = -1990;
    static constexpr int kNoButtonId = -1989;
    static constexpr int kWindowWidth = 550;

    ConfirmScene();
    ~ConfirmScene() override;

    void initialize() override;
    void releaseLayers() override;
    bool onTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    bool onTouchBegan(engine::CCTouch*, engine::CCEvent*) override { return true; }
    void updateEvent() override {}
    void setupHeader() override {}
    void onBack() override;

    virtual void answerYes();
    virtual void answerNo();

    void setOpener(GameScene* opener, int popupId)
    {
        m_opener = opener;
        m_popupId = popupId;
    }
    void setSettings(const ConfirmSettings& settings) { m_settings = settings; }
    const ConfirmSettings& getSettings() const { return m_settings; }
    GameScene* getOpener() const { return m_opener; }
    int getPopupId() const { return m_popupId; }
    bool hasNoButton() const { return !m_settings.noLabel.empty(); }
    bool isAnswered() const { return m_answered; }

    // The window's rectangle once built (design points, y downward).
    float getWindowX() const { return m_windowX; }
    float getWindowY() const { return m_windowY; }
    float getWindowHeight() const { return m_windowHeight; }
    SpriteButton* getYesButton() const { return m_yesButton; }
    SpriteButton* getNoButton() const { return m_noButton; }
    StringLabelList* getMessageLabel() const { return m_messageLabel; }

protected:
    // Sends the answer once and pops; a second call does nothing.
    void answer(bool yes);
    // Tells the opener: yes or no with the popup id.
    virtual void deliverAnswer(bool yes);
    // The window's own answer sound (decide or cancel of the built-in cue sheet).
    virtual void playWindowSound(bool decide);

    ConfirmSettings m_settings;
    GameScene* m_opener = nullptr;  // not owned: it stays below the popup
    int m_popupId = 0;
    bool m_answered = false;
    float m_windowX = 0.0f;
    float m_windowY = 0.0f;
    float m_windowHeight = 0.0f;
    SpriteButton* m_yesButton = nullptr;
    SpriteButton* m_noButton = nullptr;
    StringLabelList* m_titleLabel = nullptr;
    StringLabelList* m_messageLabel = nullptr;

private:
    SpriteButton* addWindowButton(int id, float x, float y, const std::string& normal, const std::string& pressed,
                                  const std::string& label, int sound);
};
