#pragma once
// The home screen (scene id 100), in its least form: the common header, the footer with its
// menu and the footer's news ticker over an empty content area. The home's own menus, banners,
// marquee and arrival popups come with the home-screen work.

#include "Classes/app/GameScene.h"

class HomeScene : public GameScene {
public:
    static constexpr int kSceneId = 100;
    static constexpr const char* kHeaderLayout = "layout/header/layout_header";

    HomeScene() = default;

    // The header from its layout, the footer and the ticker.
    void initialize() override;
    void updateEvent() override {}
};
