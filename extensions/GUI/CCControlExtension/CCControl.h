#pragma once
// The base of the touch-driven controls: a colour layer with a control state, enabled /
// selected / highlighted flags, and per event bit a list of target-action pairs called in
// the order they were added. A control registers as a swallowing one-by-one touch delegate
// at priority 1 and takes a touch only when it begins inside it.

#include "engine/layers_scenes/CCLayerRGBA.h"
#include "extensions/GUI/CCControlExtension/CCInvocation.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCTouch;
}

namespace engine::extension {

// Control states.
enum {
    CCControlStateNormal = 1 << 0,
    CCControlStateHighlighted = 1 << 1,
    CCControlStateDisabled = 1 << 2,
};
typedef unsigned int CCControlState;

// Control events, one bit each.
enum {
    CCControlEventTouchDown = 1 << 0,
    CCControlEventTouchDragInside = 1 << 1,
    CCControlEventTouchDragOutside = 1 << 2,
    CCControlEventTouchDragEnter = 1 << 3,
    CCControlEventTouchDragExit = 1 << 4,
    CCControlEventTouchUpInside = 1 << 5,
    CCControlEventTouchUpOutside = 1 << 6,
    CCControlEventTouchCancel = 1 << 7,
    CCControlEventValueChanged = 1 << 8,
};

// Only these bits of an event mask are ever looked at.
constexpr int kControlEventTotalNumber = 9;

class CCControl : public CCLayerRGBA {
public:
    CCControl();
    ~CCControl() override;

    static CCControl* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override;

    // New operations, in slot order.
    virtual CCControlState getState() const;
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled();
    virtual void setSelected(bool selected);
    virtual bool isSelected();
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted();
    // Refreshes the control's look; empty here.
    virtual void needsLayout();
    // Calls the handlers of every bit of the mask, lowest bit first, each bit's in the
    // order they were added.
    virtual void sendActionsForControlEvents(CCControlEvent controlEvents);
    virtual void addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                     CCControlEvent controlEvents);
    virtual void removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                        CCControlEvent controlEvents);
    // The touch in this control's node space.
    virtual CCPoint getTouchLocation(CCTouch* touch);
    // Whether the touch lies in the control's bounding box, edges included.
    virtual bool isTouchInside(CCTouch* touch);

    // The handler list of one event bit, made (empty) on first use.
    CCArray* dispatchListForControlEvent(CCControlEvent controlEvent);

protected:
    void addTargetWithActionForControlEvent(CCObject* target, SEL_CCControlHandler action,
                                            CCControlEvent controlEvent);
    // Null target and action: every handler of the event. Otherwise those matching what
    // is given.
    void removeTargetWithActionForControlEvent(CCObject* target, SEL_CCControlHandler action,
                                               CCControlEvent controlEvent);

    bool m_opacityModifyRGB = false;
    CCControlState m_state = CCControlStateNormal;
    bool m_enabled = false;
    bool m_selected = false;
    bool m_highlighted = false;
    CCDictionary* m_dispatchTable = nullptr;  // owned: event bit -> array of CCInvocation
};

// The smallest rectangle holding both; callers use its size.
CCRect controlRectUnion(const CCRect& a, const CCRect& b);

} // namespace engine::extension
