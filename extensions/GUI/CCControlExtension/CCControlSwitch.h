#pragma once
// An on/off control drawn by a switch sprite. A tap toggles it, animated; a drag slides the
// strip and the release decides the side. Every change sends value-changed.

#include "extensions/GUI/CCControlExtension/CCControl.h"

namespace engine {
class CCSprite;
class CCLabelTTF;
}

namespace engine::extension {

class CCControlSwitchSprite;

class CCControlSwitch : public CCControl {
public:
    static constexpr float kToggleDuration = 0.2f;

    CCControlSwitch();
    ~CCControlSwitch() override;

    static CCControlSwitch* create(CCSprite* mask, CCSprite* onSprite, CCSprite* offSprite, CCSprite* thumb);
    static CCControlSwitch* create(CCSprite* mask, CCSprite* onSprite, CCSprite* offSprite, CCSprite* thumb,
                                   CCLabelTTF* onLabel, CCLabelTTF* offLabel);
    bool initWithMaskSprite(CCSprite* mask, CCSprite* onSprite, CCSprite* offSprite, CCSprite* thumb,
                            CCLabelTTF* onLabel = nullptr, CCLabelTTF* offLabel = nullptr);

    bool touchBegan(CCTouch* touch, CCEvent* event) override;
    void touchMoved(CCTouch* touch, CCEvent* event) override;
    void touchEnded(CCTouch* touch, CCEvent* event) override;
    void touchCancelled(CCTouch* touch, CCEvent* event) override;
    // Keeps the control state as it is; only the look dims.
    void setEnabled(bool enabled) override;

    void setOn(bool on, bool animated);
    void setOn(bool on) { setOn(on, false); }
    bool isOn() const { return m_on; }
    bool hasMoved() const { return m_moved; }
    CCControlSwitchSprite* getSwitchSprite() const { return m_switchSprite; }

private:
    void finishTouch(CCTouch* touch);

    CCControlSwitchSprite* m_switchSprite = nullptr;  // owned
    float m_initialTouchXPosition = 0.0f;
    bool m_moved = false;
    bool m_on = false;
};

} // namespace engine::extension
