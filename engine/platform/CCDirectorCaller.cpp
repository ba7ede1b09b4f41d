#include "engine/platform/CCDirectorCaller.h"

#include "engine/CCDirector.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace engine {

namespace {
CCDirectorCaller* s_sharedDirectorCaller = nullptr;
}

CCDirectorCaller* CCDirectorCaller::sharedDirectorCaller()
{
    if (!s_sharedDirectorCaller)
        s_sharedDirectorCaller = new CCDirectorCaller();
    return s_sharedDirectorCaller;
}

void CCDirectorCaller::destroy()
{
    CCDirectorCaller* caller = s_sharedDirectorCaller;
    s_sharedDirectorCaller = nullptr;
    if (caller)
        caller->release();
}

CCDirectorCaller::~CCDirectorCaller()
{
    // The link would otherwise go on calling into a freed caller.
    invalidateDisplayLink();
    if (s_sharedDirectorCaller == this)
        s_sharedDirectorCaller = nullptr;
}

void CCDirectorCaller::invalidateDisplayLink()
{
    if (m_displayLink)
        m_displayLink->invalidate();
    m_displayLink = nullptr;
}

void CCDirectorCaller::setInterval(int interval)
{
    m_interval = std::max(1, interval);
}

void CCDirectorCaller::startMainLoop()
{
    invalidateDisplayLink();
    m_displayLink = FramePacer::shared()->addDisplayLink([this] { doCaller(); }, m_interval);
}

void CCDirectorCaller::setAnimationInterval(double seconds)
{
    invalidateDisplayLink();
    // A display link cannot run faster than the display, nor at an interval of zero.
    setInterval(static_cast<int>(seconds * 60.0));
    m_displayLink = FramePacer::shared()->addDisplayLink([this] { doCaller(); }, m_interval);
}

void CCDirectorCaller::doCaller()
{
    if (EAGLView* view = EAGLView::sharedEGLView())
        view->makeContextCurrent();
    CCDirector::sharedDirector()->mainLoop();
}

} // namespace engine
