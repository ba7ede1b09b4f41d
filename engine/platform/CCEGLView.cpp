#include "engine/platform/CCEGLView.h"

#include "engine/platform/CCCommon.h"
#include "engine/platform/CCDirectorCaller.h"
#include "engine/platform/EAGLView.h"

namespace engine {

namespace {

CCEGLView* s_pEglView = nullptr;

// The view lives until the program ends, unless the director replaced and deleted it.
struct SharedViewOwner {
    ~SharedViewOwner() { delete s_pEglView; }
} s_sharedViewOwner;

} // namespace

CCEGLView* CCEGLView::sharedEGLView()
{
    if (!s_pEglView)
        s_pEglView = new CCEGLView();
    return s_pEglView;
}

CCEGLView::CCEGLView()
{
    if (EAGLView* surface = EAGLView::sharedEGLView()) {
        m_obScreenSize = CCSize(static_cast<float>(surface->getWidth()), static_cast<float>(surface->getHeight()));
        m_obDesignResolutionSize = m_obScreenSize;
    }
}

CCEGLView::~CCEGLView()
{
    if (s_pEglView == this)
        s_pEglView = nullptr;
}

void CCEGLView::end()
{
    CCDirectorCaller::destroy();
    if (EAGLView* surface = EAGLView::sharedEGLView())
        surface->removeFromSuperview();
}

bool CCEGLView::isOpenGLReady()
{
    return EAGLView::sharedEGLView() != nullptr;
}

void CCEGLView::swapBuffers()
{
    if (EAGLView* surface = EAGLView::sharedEGLView())
        surface->swapBuffers();
}

void CCEGLView::setIMEKeyboardState(bool open)
{
    EAGLView* surface = EAGLView::sharedEGLView();
    if (!surface)
        return;
    if (open)
        surface->becomeFirstResponder();
    else
        surface->resignFirstResponder();
}

bool CCEGLView::setContentScaleFactor(float contentScaleFactor)
{
    if (m_eResolutionPolicy != kResolutionUnKnown)
        assertFailed("m_eResolutionPolicy == kResolutionUnKnown", "setContentScaleFactor",
                     "engine/platform/CCEGLView", 51);
    m_fScaleX = m_fScaleY = contentScaleFactor;
    if (EAGLView* surface = EAGLView::sharedEGLView())
        surface->layoutSubviews();
    return true;
}

} // namespace engine
