#pragma once
// The scroll bar of a scrolling layer, in the least form its layer needs: the layer it sits
// on, its value range and value, its length and corner, the hit test of its column and the
// value under a finger. Its track, knob and arrow sprites come with the sprite functions.

#include "engine/CCNode.h"

namespace engine {
class CCTouch;
}

class ScrollBar : public engine::CCNode {
public:
    static ScrollBar* create(int layerIndex);

    using engine::CCNode::setPosition;
    void setPosition(float x, float y) override;
    virtual int getLayerIndex() const { return m_layerIndex; }

    void setMin(float value) { m_minValue = value; }
    // The maximum becomes max(length - 4, 1).
    void setMax(float length);
    float getMax() const { return m_maxValue; }
    float getMin() const { return m_minValue; }
    void setReversed(bool on) { m_reversed = on; }
    void setValue(float value);
    float getValue() const { return m_value; }
    float getClampedValue() const;
    void setBarLength(float length) { m_barLength = length; }
    float getBarLength() const { return m_barLength; }
    // Nothing while the bar has no track sprites.
    void updateKnob() {}
    bool hitTest(engine::CCTouch* touch) const;
    float valueForTouchY(float y) const;
    void onTouchPhase(int phase) { m_lastPhase = phase; }
    int getLastTouchPhase() const { return m_lastPhase; }

private:
    explicit ScrollBar(int layerIndex) : m_layerIndex(layerIndex) {}

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    float m_value = 0.0f;
    float m_barLength = 0.0f;
    float m_knobLength = 0.0f;
    float m_x = 0.0f;
    float m_y = 0.0f;
    bool m_reversed = false;
    int m_layerIndex = 0;
    int m_lastPhase = 0;
};
