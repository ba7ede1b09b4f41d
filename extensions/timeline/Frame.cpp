#include "extensions/timeline/Frame.h"

#include "extensions/timeline/ActionTimeline.h"
#include "extensions/timeline/Timeline.h"

namespace studio::timeline {

void Frame::emitEvent()
{
    if (m_timeline != nullptr && m_timeline->getActionTimeline() != nullptr) {
        m_timeline->getActionTimeline()->emitFrameEvent(this);
    }
}

void Frame::cloneProperty(Frame* source)
{
    m_frameIndex = source->getFrameIndex();
    m_tween = source->isTween();
}

}  // namespace studio::timeline
