#pragma once
// A gauge of three parts on one shared layer: a frame image, a bar shown through the engine's
// progress timer, and a cover image, placed by offsets from the frame. Positions are layout
// coordinates.

#include "engine/CCGeometry.h"
#include "engine/CCNode.h"

namespace engine {
class CCProgressTimer;
class CCSprite;
} // namespace engine

class ProgressBarEx : public engine::CCNode {
public:
    static ProgressBarEx* create();
    ~ProgressBarEx() override;

    void setPosition(float x, float y) override;
    using engine::CCNode::setPosition;
    // Places the parts and shows max(percent, 0) (the timer clamps at 100).
    void setProgress(float percent);
    // Adds the parts to the layer once: the frame at the z-order, the gauge above it, the cover
    // above the gauge.
    void attachToLayer(int layerIndex, int zOrder);
    void attachToLayer(int layerIndex) { attachToLayer(layerIndex, 0); }

    // Wraps the sprite in a new horizontal progress timer.
    void setGaugeImage(engine::CCSprite* sprite);
    void setFrameImage(engine::CCNode* image) { m_frameImage = image; }
    void setCoverImage(engine::CCNode* image) { m_coverImage = image; }
    void setGaugeOffset(const engine::CCPoint& offset) { m_gaugeOffset = offset; }
    void setCoverOffset(const engine::CCPoint& offset) { m_coverOffset = offset; }
    void setFillFromRight(bool on) { m_fillFromRight = on; }
    engine::CCProgressTimer* getGauge() const { return m_gauge; }
    engine::CCNode* getFrameImage() const { return m_frameImage; }
    engine::CCNode* getCoverImage() const { return m_coverImage; }

private:
    ProgressBarEx() = default;

    engine::CCNode* m_frameImage = nullptr;
    engine::CCNode* m_coverImage = nullptr;
    engine::CCPoint m_position;
    engine::CCPoint m_secondPosition;
    engine::CCPoint m_gaugeOffset;
    engine::CCPoint m_coverOffset;
    bool m_fillFromRight = false;
    bool m_attached = false;
    // Retained: the bar made it, and it must outlive the frame it was made in until attached.
    engine::CCProgressTimer* m_gauge = nullptr;
};
