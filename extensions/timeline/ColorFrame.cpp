#include "extensions/timeline/ColorFrame.h"

#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"

namespace studio::timeline {

ColorFrame* ColorFrame::create()
{
    auto* frame = new ColorFrame();
    frame->autorelease();
    return frame;
}

void ColorFrame::onEnter(Frame* nextFrame)
{
    auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(m_node);
    if (rgba == nullptr) {
        return;
    }
    rgba->setOpacity(m_alpha);
    rgba->setColor(m_color);
    if (m_tween) {
        auto* next = dynamic_cast<ColorFrame*>(nextFrame);
        m_betweenAlpha = next != nullptr ? int(next->m_alpha) - int(m_alpha) : 0;
        m_betweenRed = next != nullptr ? int(next->m_color.r) - int(m_color.r) : 0;
        m_betweenGreen = next != nullptr ? int(next->m_color.g) - int(m_color.g) : 0;
        m_betweenBlue = next != nullptr ? int(next->m_color.b) - int(m_color.b) : 0;
    }
}

void ColorFrame::apply(float percent)
{
    if (!m_tween || (m_betweenAlpha == 0 && m_betweenRed == 0 && m_betweenGreen == 0 && m_betweenBlue == 0)) {
        return;
    }
    auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(m_node);
    if (rgba == nullptr) {
        return;
    }
    const auto channel = [percent](uint8_t start, int between) {
        return static_cast<uint8_t>(static_cast<int>(start + between * percent));
    };
    rgba->setOpacity(channel(m_alpha, m_betweenAlpha));
    rgba->setColor(engine::ccColor3B{channel(m_color.r, m_betweenRed), channel(m_color.g, m_betweenGreen),
                                     channel(m_color.b, m_betweenBlue)});
}

Frame* ColorFrame::clone()
{
    ColorFrame* frame = create();
    frame->setAlpha(m_alpha);
    frame->setColor(m_color);
    frame->cloneProperty(this);
    return frame;
}

}  // namespace studio::timeline
