#include "extensions/timeline/RotationSkewFrame.h"

#include "engine/CCNode.h"

namespace studio::timeline {

RotationSkewFrame* RotationSkewFrame::create()
{
    auto* frame = new RotationSkewFrame();
    frame->autorelease();
    return frame;
}

void RotationSkewFrame::setNodeValues(float x, float y)
{
    m_node->setRotationX(x);
    m_node->setRotationY(y);
}

Frame* RotationSkewFrame::clone()
{
    RotationSkewFrame* frame = create();
    frame->setSkewX(m_skewX);
    frame->setSkewY(m_skewY);
    frame->cloneProperty(this);
    return frame;
}

}  // namespace studio::timeline
