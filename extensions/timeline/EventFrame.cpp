#include "extensions/timeline/EventFrame.h"

namespace studio::timeline {

EventFrame* EventFrame::create()
{
    auto* frame = new EventFrame();
    frame->autorelease();
    return frame;
}

void EventFrame::onEnter(Frame* nextFrame)
{
    (void)nextFrame;
    emitEvent();
}

Frame* EventFrame::clone()
{
    EventFrame* frame = create();
    frame->setEvent(m_event);
    frame->cloneProperty(this);
    return frame;
}

}  // namespace studio::timeline
