#pragma once
// The rate-the-app popup screen: "Rate" claims the review reward (or acts as "Later" on a
// device that cannot open the store's review page), "Later" resets the prompt counter and
// closes the screen. After the reward answer the screen either marks the review page for the
// home screen (reward granted) or resets the prompt, then closes.
//
// The screen's window is drawn over a dim rectangle on its first content layer; the window's
// layout, texts and buttons come with the shared layout and button classes, and until then the
// buttons are reached through `onButtonTag` with the tags below.

#include "Classes/app/GameScene.h"

class RateAppScene : public GameScene {
public:
    static constexpr int kWindowZOrder = 76;
    static constexpr int kRateTag = 2;   // added to the scene's tag base
    static constexpr int kLaterTag = 3;

    RateAppScene();

    void initialize() override;
    void onInitialized() override;
    void sendInitialRequest() override {}
    void updateEvent() override {}
    bool onTouchBegan(engine::CCTouch*, engine::CCEvent*) override { return false; }
    bool checkServerMessage() override;
    bool cancelAndBack() override;

    // The dim rectangle over the whole window.
    void buildUi();
    // A button of the window by its touch tag (tag base + kRateTag or + kLaterTag).
    void onButtonTag(int tag);
    void onRate();
    void onLater();

    int getTagBase() const { return tagBase; }
    bool isClaimPending() const { return claimPending; }

protected:
    // Sends the reward request (a test replaces the transport).
    virtual void sendRewardRequest();
    // Leaves the screen.
    virtual void closeScene() { requestPopScene(true); }

private:
    bool claimPending = false;
    int tagBase = 1000;
};
