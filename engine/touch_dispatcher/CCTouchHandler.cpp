#include "engine/touch_dispatcher/CCTouchHandler.h"

#include "engine/touch_dispatcher/CCTouchDelegate.h"

namespace engine {

namespace {

inline CCObject* objectOf(CCTouchDelegate* delegate)
{
    return dynamic_cast<CCObject*>(delegate);
}

} // namespace

CCTouchHandler::~CCTouchHandler()
{
    if (CCObject* object = objectOf(m_delegate))
        object->release();
}

bool CCTouchHandler::initWithDelegate(CCTouchDelegate* delegate, int priority)
{
    if (CCObject* object = objectOf(delegate))
        object->retain();
    if (CCObject* old = objectOf(m_delegate))
        old->release();
    m_delegate = delegate;
    m_priority = priority;
    m_enabledSelectors = 0;
    return true;
}

} // namespace engine
