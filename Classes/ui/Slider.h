#pragma once
// A horizontal slider: a bar, a track (the frame drawn over the bar), a fill that grows with
// the value and a knob, driven through a touch area. The sprites belong to their batch or
// layer; the slider holds a reference to each. Main thread only.

#include "engine/CCNode.h"

namespace engine {
class CCTouch;
}
class TouchObject;

class Slider : public engine::CCNode {
public:
    static Slider* create();
    ~Slider() override;

    virtual TouchObject* getTouchArea() const { return m_touchArea; }

    // Dresses the slider as the common number slider at layout (x, y) on the layer and z-order:
    // the four images of the common sheet in one batch, and the touch area when given (without
    // one it is drawn but nothing drives it). Ends with updateFill.
    static void initNumberSlider(Slider* slider, int layerIndex, int zOrder, TouchObject* touchArea, float x,
                                 float y);

    // The fill is (bar width - 12) times the value's share of the range; the whole bar width
    // - 12 when the range is empty.
    void updateFill();
    // The knob at the value's x on the bar, at the bar's vertical centre; hidden while the
    // range is empty.
    void updateKnob();
    // The value at engine x along the track, clamped into the range; the minimum for an empty
    // range.
    float valueForX(float x) const;
    float knobXForValue() const;

    // A touch on the touch area starts a drag and takes the value there.
    bool onTouchBegan(engine::CCTouch* touch);
    // While dragging, takes the value at the touch.
    bool onTouch(engine::CCTouch* touch);
    // Ends a drag at the release point with the decide sound.
    bool onTouchEnded(engine::CCTouch* touch);

    void setBar(engine::CCNode* node) { setPart(m_bar, node); }
    void setTrack(engine::CCNode* node) { setPart(m_track, node); }
    void setKnob(engine::CCNode* node) { setPart(m_knob, node); }
    void setFill(engine::CCNode* node) { setPart(m_fill, node); }
    void setTouchArea(TouchObject* area);
    engine::CCNode* getBar() const { return m_bar; }
    engine::CCNode* getTrack() const { return m_track; }
    engine::CCNode* getKnob() const { return m_knob; }
    engine::CCNode* getFill() const { return m_fill; }
    void setRange(float minValue, float maxValue)
    {
        m_minValue = minValue;
        m_maxValue = maxValue;
    }
    void setValue(float value) { m_value = value; }
    float getValue() const { return m_value; }
    float getMinValue() const { return m_minValue; }
    float getMaxValue() const { return m_maxValue; }
    bool isDragging() const { return m_dragging; }

private:
    Slider() = default;
    static void setPart(engine::CCNode*& slot, engine::CCNode* node);
    // The track, or the bar for a slider without one.
    engine::CCNode* trackNode() const { return m_track ? m_track : m_bar; }
    void takeValueAt(engine::CCTouch* touch);

    engine::CCNode* m_bar = nullptr;    // retained
    engine::CCNode* m_track = nullptr;  // retained
    engine::CCNode* m_knob = nullptr;   // retained
    engine::CCNode* m_fill = nullptr;   // retained
    float m_maxValue = 0.0f;
    float m_minValue = 0.0f;
    float m_value = 0.0f;
    bool m_dragging = false;
    TouchObject* m_touchArea = nullptr;  // retained
};
