#pragma once
// The vertical scroll bar a scrolling layer can own. It does not draw itself: its nine part
// sprites (track top, middle and bottom, knob top, middle and bottom, handle mark and two
// arrows) sit directly on one shared layer, normally one that does not scroll, laid out in
// layout coordinates from the bar's top-left corner. The knob shows where the value stands in
// [min, max] and shrinks while the content is pulled past either end; the arrows blink while a
// touch scrolls. A bar whose images are missing keeps its values and draws nothing.

#include "engine/CCNode.h"

#include <algorithm>

namespace engine {
class CCTouch;
}

class GameSprite;

class ScrollBar : public engine::CCNode {
public:
    // Adds the bar and its parts to the shared layer; autoreleased.
    static ScrollBar* create(int layerIndex);
    ~ScrollBar() override;

    using engine::CCNode::setPosition;
    void setPosition(float x, float y) override;
    virtual int getLayerIndex() const { return m_layerIndex; }

    void setMin(float value) { m_minValue = value; }
    // The maximum becomes max(length - 4, 1).
    void setMax(float length);
    float getMax() const { return m_maxValue; }
    float getMin() const { return m_minValue; }
    void setReversed(bool on) { m_reversed = on; }
    bool isReversed() const { return m_reversed; }
    // Stores -value when reversed.
    void setValue(float value);
    float getValue() const { return m_value; }
    float getClampedValue() const;
    // Lowers a stored value above the maximum to it.
    void lowerValueToMax() { m_value = std::min(m_value, m_maxValue); }
    // Stretches the track middle to the length less both track caps.
    void setBarLength(float length);
    float getBarLength() const { return m_barLength; }
    float getKnobLength() const { return m_knobLength; }
    bool isKnobPlaced() const { return m_knobPlaced; }
    float getCornerX() const { return m_x; }
    float getCornerY() const { return m_y; }

    // 0 without a track; see the knob rule in the source.
    float computeKnobLength() const;
    void setKnobLength(float length);
    // Sizes and places the knob for the value; nothing while the bar has no track middle.
    void updateKnob();
    // Shows or hides the bar with its track, knob and handle (when there is a track); hiding
    // also hides the arrows and stops their blinking.
    void setAllVisible(bool visible);
    void setArrowsBlinking(bool on);

    bool hitTest(engine::CCTouch* touch) const;
    float valueForTouchY(float y) const;
    // 1 begin: the arrows blink; 2 move: they show; 3 end: they stop and hide.
    void onTouchPhase(int phase);
    int getLastTouchPhase() const { return m_lastPhase; }

    // Hides and stops the arrows, takes the nine parts off the layer and lets them go.
    void removeParts();

    GameSprite* getTrackMiddle() const { return m_trackMiddle; }
    GameSprite* getKnobMiddle() const { return m_knobMiddle; }
    GameSprite* getKnobTop() const { return m_knobTop; }
    GameSprite* getHandle() const { return m_handle; }
    GameSprite* getTopArrow() const { return m_topArrow; }
    GameSprite* getBottomArrow() const { return m_bottomArrow; }

private:
    explicit ScrollBar(int layerIndex);
    GameSprite* addPart(const char* image, float anchorY, bool visible);
    void layoutTrack(float x, float y);
    void layoutKnob(float x, float y);

    GameSprite* m_trackMiddle = nullptr;  // the nine parts, retained
    GameSprite* m_trackTop = nullptr;
    GameSprite* m_trackBottom = nullptr;
    GameSprite* m_knobMiddle = nullptr;
    GameSprite* m_knobTop = nullptr;
    GameSprite* m_knobBottom = nullptr;
    GameSprite* m_handle = nullptr;
    GameSprite* m_topArrow = nullptr;
    GameSprite* m_bottomArrow = nullptr;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    float m_value = 0.0f;
    bool m_knobPlaced = false;
    float m_barLength = 0.0f;
    float m_knobLength = 0.0f;
    float m_x = 0.0f;
    float m_y = 0.0f;
    bool m_reversed = false;
    int m_layerIndex = 0;
    int m_lastPhase = 0;
};
