#pragma once
// A round knob: a track, a radial progress timer showing the value as an arc, and a thumb
// on top that turns with the value. Dragging around the knob's centre turns it; one full
// turn covers the whole range. Every change sends value-changed.

#include "extensions/GUI/CCControlExtension/CCControl.h"

namespace engine {
class CCSprite;
class CCProgressTimer;
}

namespace engine::extension {

class CCControlPotentiometer : public CCControl {
public:
    CCControlPotentiometer();
    ~CCControlPotentiometer() override;

    static CCControlPotentiometer* create(const char* trackFile, const char* progressFile, const char* thumbFile);
    bool initWithTrackSprite(CCSprite* track, CCProgressTimer* progressTimer, CCSprite* thumb);

    bool touchBegan(CCTouch* touch, CCEvent* event) override;
    void touchMoved(CCTouch* touch, CCEvent* event) override;
    void touchEnded(CCTouch* touch, CCEvent* event) override;
    void setEnabled(bool enabled) override;
    // Inside the circle inscribed in the content size, around the progress timer.
    bool isTouchInside(CCTouch* touch) override;

    virtual CCSprite* getThumbSprite() const { return m_thumbSprite; }
    virtual void setThumbSprite(CCSprite* sprite);
    virtual CCProgressTimer* getProgressTimer() const { return m_progressTimer; }
    virtual void setProgressTimer(CCProgressTimer* timer);
    virtual CCPoint getPreviousLocation() const { return m_previousLocation; }
    virtual void setPreviousLocation(const CCPoint& location) { m_previousLocation = location; }

    float getValue() const { return m_value; }
    void setValue(float value);
    float getMinimumValue() const { return m_minimumValue; }
    void setMinimumValue(float value);
    float getMaximumValue() const { return m_maximumValue; }
    void setMaximumValue(float value);

protected:
    // Degrees from the line centre→previous to centre→location, clockwise positive, the short way.
    float angleTurned(const CCPoint& centre, const CCPoint& previous, const CCPoint& location) const;

    CCSprite* m_thumbSprite = nullptr;          // retained
    CCProgressTimer* m_progressTimer = nullptr; // retained
    CCPoint m_previousLocation;
    float m_value = 0.0f;
    float m_minimumValue = 0.0f;
    float m_maximumValue = 0.0f;
};

} // namespace engine::extension
