#pragma once
// A minus and a plus button side by side that step a value between a minimum and a maximum.
// Holding a button repeats the step, slowly at first and then at full rate; the value may wrap
// around at its ends. Every change sends value-changed.

#include "extensions/GUI/CCControlExtension/CCControl.h"

namespace engine {
class CCSprite;
class CCLabelTTF;
}

namespace engine::extension {

enum CCControlStepperPart {
    kCCControlStepperPartMinus = 0,
    kCCControlStepperPartPlus = 1,
    kCCControlStepperPartNone = 2,
};

class CCControlStepper : public CCControl {
public:
    // Auto-repeat: the first step after this delay, then a tick at this interval.
    static constexpr float kAutorepeatDelay = 0.45f;
    static constexpr float kAutorepeatInterval = 0.15f;
    // Until this many ticks, only every third tick steps.
    static constexpr int kAutorepeatIncreaseTimeIncrement = 12;

    CCControlStepper();
    ~CCControlStepper() override;

    static CCControlStepper* create(CCSprite* minusSprite, CCSprite* plusSprite);
    bool initWithMinusSpriteAndPlusSprite(CCSprite* minusSprite, CCSprite* plusSprite);

    void update(float dt) override;
    bool touchBegan(CCTouch* touch, CCEvent* event) override;
    void touchMoved(CCTouch* touch, CCEvent* event) override;
    void touchEnded(CCTouch* touch, CCEvent* event) override;

    virtual void setWraps(bool wraps);
    virtual void setMinimumValue(double value);
    virtual void setMaximumValue(double value);
    virtual void setValue(double value);
    virtual double getValue() const { return m_value; }
    virtual void setStepValue(double value) { m_stepValue = value; }
    virtual void setValueWithSendingEvent(double value, bool send);
    virtual bool isContinuous() const { return m_continuous; }
    virtual CCSprite* getMinusSprite() const { return m_minusSprite; }
    virtual void setMinusSprite(CCSprite* sprite);
    virtual CCSprite* getPlusSprite() const { return m_plusSprite; }
    virtual void setPlusSprite(CCSprite* sprite);
    virtual CCLabelTTF* getMinusLabel() const { return m_minusLabel; }
    virtual void setMinusLabel(CCLabelTTF* label);
    virtual CCLabelTTF* getPlusLabel() const { return m_plusLabel; }
    virtual void setPlusLabel(CCLabelTTF* label);

    bool getWraps() const { return m_wraps; }
    CCControlStepperPart getTouchedPart() const { return m_touchedPart; }

protected:
    void updateLayoutUsingTouchLocation(const CCPoint& location);
    void startAutorepeat();
    void stopAutorepeat();

    CCSprite* m_minusSprite = nullptr;  // retained
    CCSprite* m_plusSprite = nullptr;   // retained
    CCLabelTTF* m_minusLabel = nullptr; // retained
    CCLabelTTF* m_plusLabel = nullptr;  // retained
    double m_value = 0.0;
    bool m_continuous = false;
    bool m_autorepeat = false;
    bool m_wraps = false;
    double m_minimumValue = 0.0;
    double m_maximumValue = 0.0;
    double m_stepValue = 0.0;
    bool m_touchInsideFlag = false;
    CCControlStepperPart m_touchedPart = kCCControlStepperPartNone;
    int m_autorepeatCount = 0;
};

} // namespace engine::extension
