#include "extensions/timeline/PositionFrame.h"

#include "engine/CCNode.h"

namespace studio::timeline {

PositionFrame* PositionFrame::create()
{
    auto* frame = new PositionFrame();
    frame->autorelease();
    return frame;
}

void PositionFrame::onEnter(Frame* nextFrame)
{
    if (m_node == nullptr) {
        return;
    }
    m_node->setPosition(m_position);
    if (m_tween) {
        auto* next = dynamic_cast<PositionFrame*>(nextFrame);
        m_betweenX = next != nullptr ? next->m_position.x - m_position.x : 0;
        m_betweenY = next != nullptr ? next->m_position.y - m_position.y : 0;
    }
}

void PositionFrame::apply(float percent)
{
    if (m_node != nullptr && m_tween && (m_betweenX != 0 || m_betweenY != 0)) {
        m_node->setPosition(
            engine::CCPoint(m_position.x + m_betweenX * percent, m_position.y + m_betweenY * percent));
    }
}

Frame* PositionFrame::clone()
{
    PositionFrame* frame = create();
    frame->setPosition(m_position);
    frame->cloneProperty(this);
    return frame;
}

}  // namespace studio::timeline
