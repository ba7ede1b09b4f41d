#pragma once

#include "extensions/timeline/Frame.h"

namespace studio::timeline {

/// Shows or hides the node.
class VisibleFrame : public Frame {
public:
    static VisibleFrame* create();

    void onEnter(Frame* nextFrame) override;
    Frame* clone() override;

    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

private:
    bool m_visible = true;
};

}  // namespace studio::timeline
