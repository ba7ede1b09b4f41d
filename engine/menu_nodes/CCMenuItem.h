#pragma once
// A tappable entry of a menu: enabled and selected state and the callback it activates.

#include "engine/CCGeometry.h"
#include "engine/CCNodeRGBA.h"

namespace engine {

// A member operation of the listener, called with the item as sender.
typedef void (CCObject::*SEL_MenuHandler)(CCObject* sender);
#define menu_selector(_SELECTOR) static_cast<engine::SEL_MenuHandler>(&_SELECTOR)

class CCMenuItem : public CCNodeRGBA {
public:
    CCMenuItem() = default;
    ~CCMenuItem() override;

    static CCMenuItem* create();
    static CCMenuItem* create(CCObject* listener, SEL_MenuHandler selector);
    // Enabled, not selected, anchored at its centre.
    bool initWithTarget(CCObject* listener, SEL_MenuHandler selector);

    // Calls the selector on the listener when the item is enabled and both are set.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void registerScriptTapHandler(int handler);
    virtual void unregisterScriptTapHandler();
    virtual bool isEnabled();
    virtual void setEnabled(bool enabled);
    virtual bool isSelected();

    // The item's box in its parent's (the menu's) space.
    CCRect rect();
    void setTarget(CCObject* listener, SEL_MenuHandler selector);
    int getScriptTapHandler() const { return m_scriptTapHandler; }

protected:
    bool m_selected = false;
    bool m_enabled = false;
    CCObject* m_listener = nullptr;  // not retained
    SEL_MenuHandler m_selector = nullptr;
    int m_scriptTapHandler = 0;
};

} // namespace engine
