#pragma once

#include "extensions/timeline/Frame.h"

namespace studio::timeline {

/// Sets the node's z order (not interpolated).
class ZOrderFrame : public Frame {
public:
    static ZOrderFrame* create();

    void onEnter(Frame* nextFrame) override;
    Frame* clone() override;

    void setZOrder(int zOrder) { m_zOrder = zOrder; }
    int getZOrder() const { return m_zOrder; }

private:
    int m_zOrder = 0;
};

}  // namespace studio::timeline
