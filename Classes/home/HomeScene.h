#pragma once
// The home screen (scene id 100): the common header, the footer with its menu and the footer's
// news ticker, and the marquee tab at the right edge whose panel of announcement banners slides
// in over the content. The home's own menus, banner strip and arrival popups come with the
// home-screen work.

#include "Classes/app/GameScene.h"

#include "engine/CCGeometry.h"

namespace engine {
class CCNode;
} // namespace engine

class HomeScene : public GameScene {
public:
    static constexpr int kSceneId = 100;
    static constexpr const char* kHeaderLayout = "layout/header/layout_header";
    static constexpr const char* kMarqueeLayout = "layout/slider/layout_zvhomemarquee";

    HomeScene() = default;
    // The marquee stops moving by itself and lets its pages go with the screen's layers.
    ~HomeScene() override;

    // The header from its layout, the footer, the ticker and the marquee.
    void initialize() override;
    // The marquee's frame step on the director's frame time.
    void updateEvent() override;
    // A touch on the tab opens the panel, one on the close arrow closes it, and one on the open
    // panel follows the page's link.
    bool onTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    // Builds the marquee from its layout when the feature is on and records have arrived:
    // the tab, the arrows, the shadow and the marks, the strip (tags from 137, layer 6, z 4)
    // and its pages; the panel starts closed. False when there is nothing to show.
    bool setupMarquee();

private:
    bool m_marqueeBuilt = false;
    // The marquee's tab parts (on the shared layers, not retained) and its strip (layout points).
    engine::CCNode* m_thumb = nullptr;
    engine::CCNode* m_openArrow = nullptr;
    engine::CCNode* m_closeArrow = nullptr;
    engine::CCRect m_marqueeStrip;
};
