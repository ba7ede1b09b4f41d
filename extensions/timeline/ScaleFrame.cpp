#include "extensions/timeline/ScaleFrame.h"

#include "engine/CCNode.h"

namespace studio::timeline {

ScaleFrame* ScaleFrame::create()
{
    auto* frame = new ScaleFrame();
    frame->autorelease();
    return frame;
}

void ScaleFrame::onEnter(Frame* nextFrame)
{
    if (m_node == nullptr) {
        return;
    }
    m_node->setScaleX(m_scaleX);
    m_node->setScaleY(m_scaleY);
    if (m_tween) {
        auto* next = dynamic_cast<ScaleFrame*>(nextFrame);
        m_betweenScaleX = next != nullptr ? next->m_scaleX - m_scaleX : 0;
        m_betweenScaleY = next != nullptr ? next->m_scaleY - m_scaleY : 0;
    }
}

void ScaleFrame::apply(float percent)
{
    if (m_node != nullptr && m_tween && (m_betweenScaleX != 0 || m_betweenScaleY != 0)) {
        m_node->setScaleX(m_scaleX + m_betweenScaleX * percent);
        m_node->setScaleY(m_scaleY + m_betweenScaleY * percent);
    }
}

Frame* ScaleFrame::clone()
{
    ScaleFrame* frame = create();
    frame->setScaleX(m_scaleX);
    frame->setScaleY(m_scaleY);
    frame->cloneProperty(this);
    return frame;
}

}  // namespace studio::timeline
