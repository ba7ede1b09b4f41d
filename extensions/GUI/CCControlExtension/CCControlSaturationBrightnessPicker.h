#pragma once
// A square whose horizontal position sets the saturation and vertical position the brightness.
// Its sprites live in a target node (the picker's sprite sheet).

#include "extensions/GUI/CCControlExtension/CCControl.h"
#include "extensions/GUI/CCControlExtension/CCControlUtils.h"

namespace engine {
class CCSprite;
}

namespace engine::extension {

class CCControlSaturationBrightnessPicker : public CCControl {
public:
    CCControlSaturationBrightnessPicker();
    ~CCControlSaturationBrightnessPicker() override;

    static CCControlSaturationBrightnessPicker* create(CCNode* target, const CCPoint& position);

    bool touchBegan(CCTouch* touch, CCEvent* event) override;
    void touchMoved(CCTouch* touch, CCEvent* event) override;
    void setEnabled(bool enabled) override;

    virtual float getSaturation() const { return m_saturation; }
    virtual float getBrightness() const { return m_brightness; }
    virtual CCSprite* getBackground() const { return m_background; }
    virtual CCSprite* getOverlay() const { return m_overlay; }
    virtual CCSprite* getShadow() const { return m_shadow; }
    virtual CCSprite* getSlider() const { return m_slider; }
    virtual CCPoint getStartPos() const { return m_startPos; }
    virtual bool initWithTargetAndPos(CCNode* target, const CCPoint& position);
    // Colours the square with the pure hue.
    virtual void updateWithHSV(HSV hsv);
    // Moves the knob to the saturation and value.
    virtual void updateDraggerWithHSV(HSV hsv);

protected:
    void updateSliderPosition(CCPoint location);
    bool checkSliderPosition(const CCPoint& location);
    CCSize backgroundSize() const;

    float m_saturation = 0.0f;
    float m_brightness = 0.0f;
    CCSprite* m_background = nullptr;  // not retained: the sheet holds them
    CCSprite* m_overlay = nullptr;
    CCSprite* m_shadow = nullptr;
    CCSprite* m_slider = nullptr;
    CCPoint m_startPos;
    int m_boxPos = 0;
    int m_boxSize = 0;
};

} // namespace engine::extension
