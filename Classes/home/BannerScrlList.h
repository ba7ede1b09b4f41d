#pragma once
// The home screen's banner strip: a horizontal scroll list of banner pictures, one item wide,
// on a GameLayer layer whose scroll rectangle is the strip's view area. It steps one banner
// every 5 s until a touch begins on it (and again after a touch begins elsewhere), and a row
// of position marks 16 points apart under it lights the banner shown. Main thread only.

#include "Classes/ui/ScrlObject.h"
#include "Classes/ui/ScrlObjectList.h"

#include "engine/CCGeometry.h"

class BannerMst;
class GameSprite;

namespace engine {
class CCArray;
class CCSpriteBatchNode;
class CCTouch;
} // namespace engine

// One banner of the strip: its picture follows the cell.
class BannerScrlObj : public ScrlObject {
public:
    // A cell of the banner's picture; null when the picture cannot be loaded. Autoreleased.
    static BannerScrlObj* create(BannerMst* banner);
    ~BannerScrlObj() override;

    engine::CCRect getScrollRect() override;
    void setVisible(bool visible) override;
    void onScreenPosition(float x, float y) override;
    void onAttach(int layer, float centreX, float centreY, float halfHeight, float height) override;

    GameSprite* getSprite() const { return m_sprite; }
    BannerMst* getBanner() const { return m_banner; }

private:
    BannerScrlObj() = default;

    BannerMst* m_banner = nullptr;   // retained
    GameSprite* m_sprite = nullptr;  // retained; on the list's layer once attached
};

class BannerScrlList : public ScrlObjectList {
public:
    static constexpr float kStepSeconds = 5.0f;
    static constexpr float kStepFling = 30.0f;
    static constexpr float kMarkSpacing = 16.0f;
    static constexpr const char* kMarkImage = "image/ui/home/mypage.png";
    static constexpr const char* kMarkBackground = "home_bn_positionmark_bg.png";
    static constexpr const char* kMarkOn = "home_bn_positionmark_on.png";
    static constexpr const char* kMarkOff = "home_bn_positionmark_off.png";

    // Autoreleased.
    static BannerScrlList* create();
    // Takes the pictures off the layer and the mark row off its layer.
    ~BannerScrlList() override;

    // Stores the layer and the rectangle (layout points, y from the top), gives the list its
    // position, item width and view size, enables scrolling of the layer and makes the
    // rectangle the layer's scroll rectangle.
    void setViewArea(int layerIndex, const engine::CCRect& rect);
    int getLayerIndex() const { return m_layerIndex; }
    const engine::CCRect& getViewArea() const { return m_viewArea; }
    // Appends a cell of the banner and places it on the list's layer; false when its picture
    // cannot be loaded.
    bool addBanner(BannerMst* banner);

    // The mark row on the layer, just under the strip: the background centred under it and one
    // mark per banner, centred 16 points apart, the first lit. False (no row) when the mark
    // picture or its frames cannot be had. A second call replaces the row.
    bool createMarks(int markLayer);
    // One frame: the automatic step (unless held), one scroll step, and the marks follow the
    // banner shown once the strip is at rest.
    void update(float dt) override;
    // A touch began (the owner passes every one): held := whether it lies inside the strip;
    // inside, the step timer restarts, the banner under it is remembered and a drag starts.
    // Answers whether it lay inside.
    bool hitTestList(engine::CCTouch* touch);

    // The banner under the last touch that began inside the strip; null otherwise.
    BannerScrlObj* getTouchedItem() const { return m_touchedItem; }
    BannerScrlObj* getSelected() const { return m_touchedItem; }
    bool isHeld() const { return m_held; }
    float getAutoTimer() const { return m_autoTimer; }
    void setAutoTimer(float seconds) { m_autoTimer = seconds; }
    int getShownMark() const { return m_shownMark; }
    // The marks in banner order (null before createMarks).
    engine::CCArray* getMarks() const { return m_marks; }
    engine::CCSpriteBatchNode* getMarkBatch() const { return m_markBatch; }

private:
    BannerScrlList() = default;
    void releaseMarks();

    int m_layerIndex = -1;
    int m_markLayer = -1;
    engine::CCRect m_viewArea;
    float m_autoTimer = 0.0f;
    bool m_held = false;
    BannerScrlObj* m_touchedItem = nullptr;          // one of the list's cells, not retained
    engine::CCSpriteBatchNode* m_markBatch = nullptr;  // retained
    engine::CCArray* m_marks = nullptr;                // retained
    int m_shownMark = 0;
};
