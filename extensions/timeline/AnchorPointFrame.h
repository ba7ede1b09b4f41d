#pragma once

#include "engine/CCGeometry.h"
#include "extensions/timeline/Frame.h"

namespace studio::timeline {

/// Sets the node's anchor point (not interpolated).
class AnchorPointFrame : public Frame {
public:
    static AnchorPointFrame* create();

    void onEnter(Frame* nextFrame) override;
    Frame* clone() override;

    void setAnchorPoint(const engine::CCPoint& anchorPoint) { m_anchorPoint = anchorPoint; }
    const engine::CCPoint& getAnchorPoint() const { return m_anchorPoint; }

private:
    engine::CCPoint m_anchorPoint{0.5f, 0.5f};
};

}  // namespace studio::timeline
