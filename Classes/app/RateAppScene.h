#pragma once
// The rate-the-app popup screen: a framed window over a dim rectangle with a caption, a title,
// three lines of text and the "Rate" and "Later" buttons, placed by the screen's layout table.
// "Rate" claims the review reward (or acts as "Later" on a device that cannot open the store's
// review page), "Later" resets the prompt counter and closes the screen. After the reward
// answer the screen either marks the review page for the home screen (reward granted) or
// resets the prompt, then closes. A tapped button and `onButtonTag` with its id do the same.

#include "Classes/app/GameScene.h"

class SpriteButton;
class StringLabel;

class RateAppScene : public GameScene {
public:
    static constexpr int kWindowZOrder = 76;
    static constexpr int kRateTag = 2;   // added to the scene's tag base
    static constexpr int kLaterTag = 3;

    RateAppScene();

    void initialize() override;
    void onInitialized() override;
    void releaseLayers() override;
    void sendInitialRequest() override {}
    void updateEvent() override {}
    bool onTouchBegan(engine::CCTouch*, engine::CCEvent*) override { return false; }
    void onButtonPressed(SpriteButton* button) override;
    bool checkServerMessage() override;
    bool cancelAndBack() override;

    // The layout tables, the dim rectangle, the window with its caption and texts, and the two
    // buttons; a part whose layout entry or image is missing is left out.
    void buildUi();
    // A button of the window by its touch tag (tag base + kRateTag or + kLaterTag).
    void onButtonTag(int tag);
    void onRate();
    void onLater();

    int getTagBase() const { return tagBase; }
    bool isClaimPending() const { return claimPending; }
    int getWindowLayer() const { return getLayerIndex(0); }
    SpriteButton* getRateButton() const { return rateButton; }
    SpriteButton* getLaterButton() const { return laterButton; }
    StringLabel* getTitleLabel() const { return titleLabel; }

protected:
    // Sends the reward request (a test replaces the transport).
    virtual void sendRewardRequest();
    // Leaves the screen.
    virtual void closeScene() { requestPopScene(true); }

private:
    StringLabel* addWindowText(const std::string& key, int alignment, int fontSize, float x, float y);
    SpriteButton* addWindowButton(const std::string& layoutName, int tag, const std::string& textKey);

    bool claimPending = false;
    int tagBase = 1000;
    // Shown on the window layer, which owns them; cleared with it.
    SpriteButton* rateButton = nullptr;
    SpriteButton* laterButton = nullptr;
    StringLabel* titleLabel = nullptr;
};
