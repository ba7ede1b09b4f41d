#pragma once
// A full-screen layer of tappable items. It takes touches one by one ahead of ordinary
// layers (priority -128) and swallows those that start on an item: the item under the
// finger is highlighted while the finger stays on it and activated when the finger lifts
// over it. One touch is followed at a time.

#include "engine/layers_scenes/CCLayerRGBA.h"

namespace engine {

class CCArray;
class CCMenuItem;

enum tCCMenuState {
    kCCMenuStateWaiting = 0,
    kCCMenuStateTrackingTouch = 1,
};

// The touch priority of menus.
constexpr int kCCMenuHandlerPriority = -128;

class CCMenu : public CCLayerRGBA {
public:
    CCMenu() = default;
    ~CCMenu() override = default;

    static CCMenu* create();
    // A null-terminated list of items.
    static CCMenu* create(CCMenuItem* item, ...);
    static CCMenu* createWithArray(CCArray* items);
    static CCMenu* createWithItem(CCMenuItem* item);

    bool init() override;
    // Items are added in order with z orders 0, 1, 2 ...; a null array makes an empty menu.
    bool initWithArray(CCArray* items);

    using CCLayerRGBA::removeChild;
    void addChild(CCNode* child) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(CCTouch* touch, CCEvent* event) override;
    void touchMoved(CCTouch* touch, CCEvent* event) override;
    void touchEnded(CCTouch* touch, CCEvent* event) override;
    void touchCancelled(CCTouch* touch, CCEvent* event) override;
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override;

    virtual bool isEnabled();
    virtual void setEnabled(bool enabled);

    int getState() const { return m_state; }
    CCMenuItem* getSelectedItem() const { return m_selectedItem; }

protected:
    // The first visible, enabled item whose box holds the touch, or null.
    CCMenuItem* itemForTouch(CCTouch* touch);

    bool m_enabled = false;
    int m_state = kCCMenuStateWaiting;
    CCMenuItem* m_selectedItem = nullptr;  // not retained: it is a child
};

} // namespace engine
