#pragma once

#include "engine/CCGeometry.h"
#include "extensions/timeline/Frame.h"

namespace studio::timeline {

/// Moves the node, interpolated towards the next key frame's position.
class PositionFrame : public Frame {
public:
    static PositionFrame* create();

    void onEnter(Frame* nextFrame) override;
    void apply(float percent) override;
    Frame* clone() override;

    void setPosition(const engine::CCPoint& position) { m_position = position; }
    const engine::CCPoint& getPosition() const { return m_position; }
    void setX(float x) { m_position.x = x; }
    void setY(float y) { m_position.y = y; }
    float getX() const { return m_position.x; }
    float getY() const { return m_position.y; }

private:
    engine::CCPoint m_position;
    float m_betweenX = 0;
    float m_betweenY = 0;
};

}  // namespace studio::timeline
