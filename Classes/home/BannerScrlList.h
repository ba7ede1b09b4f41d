#pragma once
// The home screen's banner strip: a horizontal scroll list of banner pictures, one item wide,
// on a GameLayer layer whose scroll rectangle is the strip's view area. Main thread only.

#include "Classes/ui/ScrlObject.h"
#include "Classes/ui/ScrlObjectList.h"

#include "engine/CCGeometry.h"

class BannerMst;
class GameSprite;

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
    // Autoreleased.
    static BannerScrlList* create();

    // Stores the layer and the rectangle (layout points, y from the top), gives the list its
    // position, item width and view size, enables scrolling of the layer and makes the
    // rectangle the layer's scroll rectangle.
    void setViewArea(int layerIndex, const engine::CCRect& rect);
    int getLayerIndex() const { return m_layerIndex; }
    const engine::CCRect& getViewArea() const { return m_viewArea; }
    // Appends a cell of the banner and places it on the list's layer; false when its picture
    // cannot be loaded.
    bool addBanner(BannerMst* banner);

private:
    BannerScrlList() = default;

    int m_layerIndex = -1;
    engine::CCRect m_viewArea;
};
