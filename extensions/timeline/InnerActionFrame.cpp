#include "extensions/timeline/InnerActionFrame.h"

namespace studio::timeline {

InnerActionFrame* InnerActionFrame::create()
{
    auto* frame = new InnerActionFrame();
    frame->autorelease();
    return frame;
}

Frame* InnerActionFrame::clone()
{
    InnerActionFrame* frame = create();
    frame->setInnerActionType(m_innerActionType);
    frame->setStartFrame(m_startFrame);
    frame->cloneProperty(this);
    return frame;
}

}  // namespace studio::timeline
