#include "extensions/timeline/SkewFrame.h"

#include "engine/CCNode.h"

namespace studio::timeline {

SkewFrame* SkewFrame::create()
{
    auto* frame = new SkewFrame();
    frame->autorelease();
    return frame;
}

void SkewFrame::setNodeValues(float x, float y)
{
    m_node->setSkewX(x);
    m_node->setSkewY(y);
}

void SkewFrame::recordBetween(Frame* nextFrame)
{
    if (!m_tween) {
        return;
    }
    auto* next = dynamic_cast<SkewFrame*>(nextFrame);
    m_betweenSkewX = next != nullptr ? next->m_skewX - m_skewX : 0;
    m_betweenSkewY = next != nullptr ? next->m_skewY - m_skewY : 0;
}

void SkewFrame::onEnter(Frame* nextFrame)
{
    if (m_node == nullptr) {
        return;
    }
    setNodeValues(m_skewX, m_skewY);
    recordBetween(nextFrame);
}

void SkewFrame::apply(float percent)
{
    if (m_node != nullptr && m_tween && (m_betweenSkewX != 0 || m_betweenSkewY != 0)) {
        setNodeValues(m_skewX + m_betweenSkewX * percent, m_skewY + m_betweenSkewY * percent);
    }
}

Frame* SkewFrame::clone()
{
    SkewFrame* frame = create();
    frame->setSkewX(m_skewX);
    frame->setSkewY(m_skewY);
    frame->cloneProperty(this);
    return frame;
}

}  // namespace studio::timeline
