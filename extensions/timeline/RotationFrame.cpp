#include "extensions/timeline/RotationFrame.h"

#include "engine/CCNode.h"

namespace studio::timeline {

RotationFrame* RotationFrame::create()
{
    auto* frame = new RotationFrame();
    frame->autorelease();
    return frame;
}

void RotationFrame::onEnter(Frame* nextFrame)
{
    if (m_node == nullptr) {
        return;
    }
    m_node->setRotation(m_rotation);
    if (m_tween) {
        auto* next = dynamic_cast<RotationFrame*>(nextFrame);
        m_betweenRotation = next != nullptr ? next->m_rotation - m_rotation : 0;
    }
}

void RotationFrame::apply(float percent)
{
    if (m_node != nullptr && m_tween && m_betweenRotation != 0) {
        m_node->setRotation(m_rotation + m_betweenRotation * percent);
    }
}

Frame* RotationFrame::clone()
{
    RotationFrame* frame = create();
    frame->setRotation(m_rotation);
    frame->cloneProperty(this);
    return frame;
}

}  // namespace studio::timeline
