#pragma once
// A ring on which a knob sets the hue. Its sprites live in a target node (the picker's sprite
// sheet); the picker itself only takes the touches.

#include "extensions/GUI/CCControlExtension/CCControl.h"

namespace engine {
class CCSprite;
}

namespace engine::extension {

class CCControlHuePicker : public CCControl {
public:
    // Touches count on the ring: strictly between these distances from the test point.
    static constexpr float kRingInner = 59.0f;
    static constexpr float kRingOuter = 80.0f;

    CCControlHuePicker();
    ~CCControlHuePicker() override;

    static CCControlHuePicker* create(CCNode* target, const CCPoint& position);

    bool touchBegan(CCTouch* touch, CCEvent* event) override;
    void touchMoved(CCTouch* touch, CCEvent* event) override;
    void setEnabled(bool enabled) override;

    virtual float getHue() const { return m_hue; }
    virtual void setHue(float hue);
    virtual float getHuePercentage() const { return m_huePercentage; }
    virtual void setHuePercentage(float percentage);
    virtual CCSprite* getBackground() const { return m_background; }
    virtual void setBackground(CCSprite* sprite);
    virtual CCSprite* getSlider() const { return m_slider; }
    virtual void setSlider(CCSprite* sprite);
    virtual CCPoint getStartPos() const { return m_startPos; }
    virtual bool initWithTargetAndPos(CCNode* target, const CCPoint& position);

protected:
    void updateSliderPosition(const CCPoint& location);
    bool checkSliderPosition(const CCPoint& location);
    // The ring artwork's size (zero without artwork).
    CCSize backgroundSize() const;

    float m_hue = 0.0f;
    float m_huePercentage = 0.0f;
    CCSprite* m_background = nullptr;  // retained
    CCSprite* m_slider = nullptr;      // retained
    CCPoint m_startPos;
};

} // namespace engine::extension
