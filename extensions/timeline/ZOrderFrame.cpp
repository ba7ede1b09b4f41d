#include "extensions/timeline/ZOrderFrame.h"

#include "engine/CCNode.h"

namespace studio::timeline {

ZOrderFrame* ZOrderFrame::create()
{
    auto* frame = new ZOrderFrame();
    frame->autorelease();
    return frame;
}

void ZOrderFrame::onEnter(Frame* nextFrame)
{
    (void)nextFrame;
    if (m_node != nullptr) {
        m_node->setZOrder(m_zOrder);
    }
}

Frame* ZOrderFrame::clone()
{
    ZOrderFrame* frame = create();
    frame->setZOrder(m_zOrder);
    frame->cloneProperty(this);
    return frame;
}

}  // namespace studio::timeline
