#pragma once
// A horizontal slider: a background bar, a progress bar growing from the left edge up to the
// thumb, and a draggable thumb. Touches map the thumb's x linearly onto [minimum, maximum];
// every change sends value-changed.

#include "extensions/GUI/CCControlExtension/CCControl.h"

namespace engine {
class CCSprite;
}

namespace engine::extension {

class CCControlSlider : public CCControl {
public:
    CCControlSlider();
    ~CCControlSlider() override;

    static CCControlSlider* create(const char* backgroundFile, const char* progressFile, const char* thumbFile);
    static CCControlSlider* create(CCSprite* background, CCSprite* progress, CCSprite* thumb);

    bool touchBegan(CCTouch* touch, CCEvent* event) override;
    void touchMoved(CCTouch* touch, CCEvent* event) override;
    void touchEnded(CCTouch* touch, CCEvent* event) override;
    // Ends the drag as a lifted finger does.
    void touchCancelled(CCTouch* touch, CCEvent* event) override;
    void setEnabled(bool enabled) override;
    void needsLayout() override;
    // The bounding box widened by the thumb's width, half on each side.
    bool isTouchInside(CCTouch* touch) override;

    virtual float getValue() const { return m_value; }
    virtual void setValue(float value);
    virtual float getMinimumValue() const { return m_minimumValue; }
    virtual void setMinimumValue(float value);
    virtual float getMaximumValue() const { return m_maximumValue; }
    virtual void setMaximumValue(float value);
    virtual float getMinimumAllowedValue() const { return m_minimumAllowedValue; }
    virtual void setMinimumAllowedValue(float value) { m_minimumAllowedValue = value; }
    virtual float getMaximumAllowedValue() const { return m_maximumAllowedValue; }
    virtual void setMaximumAllowedValue(float value) { m_maximumAllowedValue = value; }
    virtual CCSprite* getThumbSprite() const { return m_thumbSprite; }
    virtual void setThumbSprite(CCSprite* sprite);
    virtual CCSprite* getProgressSprite() const { return m_progressSprite; }
    virtual void setProgressSprite(CCSprite* sprite);
    virtual CCSprite* getBackgroundSprite() const { return m_backgroundSprite; }
    virtual void setBackgroundSprite(CCSprite* sprite);
    virtual bool initWithSprites(CCSprite* background, CCSprite* progress, CCSprite* thumb);

protected:
    CCPoint locationFromTouch(CCTouch* touch);
    float valueForLocation(const CCPoint& location) const;
    void endDrag();

    float m_value = 0.0f;
    float m_minimumValue = 0.0f;
    float m_maximumValue = 0.0f;
    float m_minimumAllowedValue = 0.0f;
    float m_maximumAllowedValue = 0.0f;
    CCSprite* m_thumbSprite = nullptr;       // retained
    CCSprite* m_progressSprite = nullptr;    // retained
    CCSprite* m_backgroundSprite = nullptr;  // retained
};

} // namespace engine::extension
