#include "extensions/timeline/VisibleFrame.h"

#include "engine/CCNode.h"

namespace studio::timeline {

VisibleFrame* VisibleFrame::create()
{
    auto* frame = new VisibleFrame();
    frame->autorelease();
    return frame;
}

void VisibleFrame::onEnter(Frame* nextFrame)
{
    (void)nextFrame;
    if (m_node != nullptr) {
        m_node->setVisible(m_visible);
    }
}

Frame* VisibleFrame::clone()
{
    VisibleFrame* frame = create();
    frame->setVisible(m_visible);
    frame->cloneProperty(this);
    return frame;
}

}  // namespace studio::timeline
