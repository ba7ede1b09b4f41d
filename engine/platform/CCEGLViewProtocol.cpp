#include "engine/platform/CCEGLViewProtocol.h"

#include "engine/CCDirector.h"
#include "engine/CCSet.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/touch_dispatcher/EGLTouchDelegate.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// The touch table, shared by every view: slot i holds the record of the finger whose
// platform id is s_touchIds[i] while bit i of s_indexBitsUsed is set.
CCTouch* s_pTouches[CCEGLViewProtocol::kMaxTouches] = {};
int s_touchIds[CCEGLViewProtocol::kMaxTouches] = {};
unsigned int s_indexBitsUsed = 0;

int getUnUsedIndex()
{
    for (int i = 0; i < CCEGLViewProtocol::kMaxTouches; ++i) {
        if (!(s_indexBitsUsed & (1u << i))) {
            s_indexBitsUsed |= 1u << i;
            return i;
        }
    }
    return -1;
}

void removeUsedIndexBit(int index)
{
    if (index >= 0 && index < CCEGLViewProtocol::kMaxTouches)
        s_indexBitsUsed &= ~(1u << index);
}

// The slot tracking a platform id, or -1.
int slotOfId(int id)
{
    for (int i = 0; i < CCEGLViewProtocol::kMaxTouches; ++i) {
        if ((s_indexBitsUsed & (1u << i)) && s_touchIds[i] == id)
            return i;
    }
    return -1;
}

} // namespace

CCEGLViewProtocol::CCEGLViewProtocol() = default;
CCEGLViewProtocol::~CCEGLViewProtocol() = default;

void CCEGLViewProtocol::resetTouches()
{
    for (int i = 0; i < kMaxTouches; ++i) {
        if (s_pTouches[i])
            s_pTouches[i]->release();
        s_pTouches[i] = nullptr;
    }
    s_indexBitsUsed = 0;
}


const CCSize& CCEGLViewProtocol::getFrameSize() const { return m_obScreenSize; }

void CCEGLViewProtocol::setFrameSize(float width, float height)
{
    m_obScreenSize = CCSize(width, height);
    m_obDesignResolutionSize = m_obScreenSize;
}

const CCSize& CCEGLViewProtocol::getDesignResolutionSize() const { return m_obDesignResolutionSize; }

void CCEGLViewProtocol::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (width == 0.0f || height == 0.0f)
        return;

    m_obDesignResolutionSize.setSize(width, height);
    m_fScaleX = m_obScreenSize.width / m_obDesignResolutionSize.width;
    m_fScaleY = m_obScreenSize.height / m_obDesignResolutionSize.height;

    switch (policy) {
    case kResolutionNoBorder:
        m_fScaleX = m_fScaleY = std::max(m_fScaleX, m_fScaleY);
        break;
    case kResolutionShowAll:
        m_fScaleX = m_fScaleY = std::min(m_fScaleX, m_fScaleY);
        break;
    case kResolutionFixedHeight:
        m_fScaleX = m_fScaleY;
        m_obDesignResolutionSize.width = std::ceil(m_obScreenSize.width / m_fScaleX);
        break;
    case kResolutionFixedWidth:
        m_fScaleY = m_fScaleX;
        m_obDesignResolutionSize.height = std::ceil(m_obScreenSize.height / m_fScaleY);
        break;
    default:
        break;
    }

    // The design area is centred on the frame.
    const float viewPortW = m_obDesignResolutionSize.width * m_fScaleX;
    const float viewPortH = m_obDesignResolutionSize.height * m_fScaleY;
    m_obViewPortRect.setRect((m_obScreenSize.width - viewPortW) / 2, (m_obScreenSize.height - viewPortH) / 2,
                             viewPortW, viewPortH);

    m_eResolutionPolicy = policy;

    CCDirector* director = CCDirector::sharedDirector();
    director->setWinSizeInPoints(m_obDesignResolutionSize);
    director->createStatsLabel();
    director->setGLDefaultValues();
}

CCSize CCEGLViewProtocol::getVisibleSize() const
{
    if (m_eResolutionPolicy == kResolutionNoBorder)
        return CCSize(m_obScreenSize.width / m_fScaleX, m_obScreenSize.height / m_fScaleY);
    return m_obDesignResolutionSize;
}

CCPoint CCEGLViewProtocol::getVisibleOrigin() const
{
    if (m_eResolutionPolicy == kResolutionNoBorder)
        return CCPoint((m_obDesignResolutionSize.width - m_obScreenSize.width / m_fScaleX) / 2,
                       (m_obDesignResolutionSize.height - m_obScreenSize.height / m_fScaleY) / 2);
    return CCPoint(0.0f, 0.0f);
}

void CCEGLViewProtocol::setTouchDelegate(EGLTouchDelegate* delegate) { m_pDelegate = delegate; }

void CCEGLViewProtocol::setViewPortInPoints(float x, float y, float w, float h)
{
    glViewport(static_cast<GLint>(x * m_fScaleX + m_obViewPortRect.origin.x),
               static_cast<GLint>(y * m_fScaleY + m_obViewPortRect.origin.y), static_cast<GLsizei>(w * m_fScaleX),
               static_cast<GLsizei>(h * m_fScaleY));
}

void CCEGLViewProtocol::setScissorInPoints(float x, float y, float w, float h)
{
    glScissor(static_cast<GLint>(x * m_fScaleX + m_obViewPortRect.origin.x),
              static_cast<GLint>(y * m_fScaleY + m_obViewPortRect.origin.y), static_cast<GLsizei>(w * m_fScaleX),
              static_cast<GLsizei>(h * m_fScaleY));
}

bool CCEGLViewProtocol::isScissorEnabled()
{
    return glIsEnabled(GL_SCISSOR_TEST) != GL_FALSE;
}

CCRect CCEGLViewProtocol::getScissorRect()
{
    GLfloat params[4] = {};
    glGetFloatv(GL_SCISSOR_BOX, params);
    return CCRect((params[0] - m_obViewPortRect.origin.x) / m_fScaleX,
                  (params[1] - m_obViewPortRect.origin.y) / m_fScaleY, params[2] / m_fScaleX, params[3] / m_fScaleY);
}

void CCEGLViewProtocol::setViewName(const char* viewName)
{
    if (viewName && viewName[0] != '\0') {
        std::strncpy(m_szViewName, viewName, sizeof m_szViewName - 1);
        m_szViewName[sizeof m_szViewName - 1] = '\0';
    }
}

CCPoint CCEGLViewProtocol::toDesignPoints(float x, float y) const
{
    return CCPoint((x - m_obViewPortRect.origin.x) / m_fScaleX, (y - m_obViewPortRect.origin.y) / m_fScaleY);
}

void CCEGLViewProtocol::handleTouchesBegin(int num, int ids[], float xs[], float ys[], float forces[])
{
    CCSet set;
    for (int i = 0; i < num; ++i) {
        // A finger already down, or a sixth one, is ignored.
        if (slotOfId(ids[i]) >= 0)
            continue;
        const int index = getUnUsedIndex();
        if (index < 0)
            continue;

        CCTouch* touch = new CCTouch();
        s_pTouches[index] = touch;
        s_touchIds[index] = ids[i];
        const CCPoint p = toDesignPoints(xs[i], ys[i]);
        touch->setTouchInfo(index, p.x, p.y, forces[i]);
        set.addObject(touch);
    }
    if (set.count() == 0)
        return;
    if (m_pDelegate)
        m_pDelegate->touchesBegan(&set, nullptr);
}

void CCEGLViewProtocol::handleTouchesMove(int num, int ids[], float xs[], float ys[], float forces[])
{
    CCSet set;
    for (int i = 0; i < num; ++i) {
        const int index = slotOfId(ids[i]);
        if (index < 0)
            continue;
        CCTouch* touch = s_pTouches[index];
        if (!touch)
            return;
        const CCPoint p = toDesignPoints(xs[i], ys[i]);
        touch->setTouchInfo(index, p.x, p.y, forces[i]);
        set.addObject(touch);
    }
    if (set.count() == 0)
        return;
    if (m_pDelegate)
        m_pDelegate->touchesMoved(&set, nullptr);
}

void CCEGLViewProtocol::getSetOfTouchesEndOrCancel(CCSet& set, int num, int ids[], float xs[], float ys[])
{
    for (int i = 0; i < num; ++i) {
        const int index = slotOfId(ids[i]);
        if (index < 0)
            continue;
        CCTouch* touch = s_pTouches[index];
        if (!touch)
            break;
        const CCPoint p = toDesignPoints(xs[i], ys[i]);
        touch->setTouchInfo(index, p.x, p.y, 0.0f);
        // The set keeps the record alive while the delegate sees it.
        set.addObject(touch);
        touch->release();
        s_pTouches[index] = nullptr;
        removeUsedIndexBit(index);
    }
}

void CCEGLViewProtocol::handleTouchesEnd(int num, int ids[], float xs[], float ys[])
{
    CCSet set;
    getSetOfTouchesEndOrCancel(set, num, ids, xs, ys);
    if (m_pDelegate)
        m_pDelegate->touchesEnded(&set, nullptr);
}

void CCEGLViewProtocol::handleTouchesCancel(int num, int ids[], float xs[], float ys[])
{
    CCSet set;
    getSetOfTouchesEndOrCancel(set, num, ids, xs, ys);
    if (m_pDelegate)
        m_pDelegate->touchesCancelled(&set, nullptr);
}

} // namespace engine
