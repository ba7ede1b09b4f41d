#include "extensions/timeline/AnchorPointFrame.h"

#include "engine/CCNode.h"

namespace studio::timeline {

AnchorPointFrame* AnchorPointFrame::create()
{
    auto* frame = new AnchorPointFrame();
    frame->autorelease();
    return frame;
}

void AnchorPointFrame::onEnter(Frame* nextFrame)
{
    (void)nextFrame;
    if (m_node != nullptr) {
        m_node->setAnchorPoint(m_anchorPoint);
    }
}

Frame* AnchorPointFrame::clone()
{
    AnchorPointFrame* frame = create();
    frame->setAnchorPoint(m_anchorPoint);
    frame->cloneProperty(this);
    return frame;
}

}  // namespace studio::timeline
