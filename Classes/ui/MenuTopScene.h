#pragma once
// The main menu reached from the footer: large buttons to the player information, the library
// and the achievements (with a badge of the claimable trophy grades), the options, the
// back-to-title button behind a confirmation, and a scrolling column of system entries on
// layer 4. Going back to the title runs the full client reset first.

#include "Classes/app/GameScene.h"

#include <functional>
#include <string>

namespace engine {
class CCSpriteBatchNode;
}

class MenuTopScene : public GameScene {
public:
    static constexpr int kSceneId = 1200;
    static constexpr int kBackToTitlePopupId = 12;
    static constexpr int kBackButtonId = -2000;

    // Button ids of the menu (fixed, not offset by the id base).
    enum ButtonId {
        kPlayerInfoButton = 0,
        kDictionaryButton = 1,
        kAchieveButton = 2,
        kOptionButton = 3,
        kBackToTitleButton = 4,
        kWhatsNewButton = 5,
        kHelpButton = 6,
        kContactButton = 7,
        kRecommendButton = 9,
        kTermsOfUseButton = 10,
    };

    static MenuTopScene* create();
    // Makes the factory's id 1200 build this class.
    static void registerWithFactory();
    // The number of trophy grades waiting to be claimed; the achievements feature registers its
    // count (until then the badge never shows).
    static void setClaimableCountSource(std::function<int()> source);
    static int countClaimableTrophyGrades();
    // The scene ids of the buttons that change scene; -1 for the others.
    static int sceneIdOfButton(int buttonId);

    ~MenuTopScene() override;

    void initialize() override;
    void loadSceneResources() override;
    void updateEvent() override {}
    void setupHeader() override;
    bool onTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void onButtonPressed(SpriteButton* button) override;
    void onBack() override;
    void onConfirmYes(int popupId) override;

    // Builds every element at its layout entry; parts whose entry or image is missing are left
    // out.
    void createMenu();
    // A system entry: the two background sprites, registered as a button on layer 4.
    SpriteButton* addSystemButton(int buttonId, const std::string& entry, const std::string& iconEntry,
                                  const std::string& textKey, const std::string& labelEntry);

    bool hasAchieveBadge() const { return m_achieveBadge; }

protected:
    // Carries out a button's action (the decide sound first).
    virtual void runButtonAction(int buttonId);

private:
    SpriteButton* addLargeButton(int layerIndex, int buttonId, const std::string& entry, const std::string& label,
                                 const std::string& normal, const std::string& pressed);
    void addEntryText(int layerIndex, const std::string& entry, const std::string& textKey);

    bool m_achieveBadge = false;
};
