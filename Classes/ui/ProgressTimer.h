#pragma once
// The engine's progress timer placed by layout coordinates (origin top left, y downward).

#include "engine/misc_nodes/CCProgressTimer.h"

#include <string>

class ProgressTimer : public engine::CCProgressTimer {
public:
    // A timer over a sprite of the frame, at 100 %, placed at (x, y) on the layer at the
    // z-order; null when the frame is missing.
    static ProgressTimer* create(const std::string& frameName, float x, float y, int layerIndex, int zOrder,
                                 const engine::CCPoint& anchor);

    virtual float getLayoutX() const { return m_layoutX; }
    virtual void setLayoutX(float x) { m_layoutX = x; }
    virtual float getLayoutY() const { return m_layoutY; }
    virtual void setLayoutY(float y) { m_layoutY = y; }
    void setPosition(float x, float y) override;
    using engine::CCProgressTimer::setPosition;

private:
    ProgressTimer() = default;

    float m_layoutX = 0.0f;
    float m_layoutY = 0.0f;
};
