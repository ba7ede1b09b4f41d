#include "Classes/ui/WideUseFrame.h"

#include "engine/CCArray.h"

WideUseFrame::WideUseFrame() : m_nodes(new engine::CCArray())
{
    m_nodes->init();
}

WideUseFrame* WideUseFrame::create()
{
    WideUseFrame* frame = new WideUseFrame();
    frame->autorelease();
    return frame;
}

WideUseFrame::~WideUseFrame()
{
    m_nodes->release();
}
