#pragma once
// A development screen (debug builds only) for the home screen's banner strip: five different
// banners picked at random from the banner master, in a strip as wide as the first banner's
// picture at two thirds of its size, centred in the window, dragged by touch.

#ifndef NDEBUG

#include "Classes/app/GameScene.h"

class BannerScrlList;

class TestBannerListScene : public GameScene {
public:
    static constexpr int kLayer = 2;
    static constexpr int kBannerCount = 5;

    TestBannerListScene() = default;
    ~TestBannerListScene() override;

    void initialize() override;
    void updateEvent() override;
    void onBack() override {}
    bool onTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    bool onTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    bool onTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    // The seed of the banner choice (a fixed one by default, so runs repeat).
    static void setRandomSeed(unsigned int seed);
    BannerScrlList* getBannerList() const { return m_bannerList; }

private:
    BannerScrlList* m_bannerList = nullptr;  // retained
};

#endif
