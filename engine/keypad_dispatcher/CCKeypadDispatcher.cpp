#include "engine/keypad_dispatcher/CCKeypadDispatcher.h"

#include "engine/CCArray.h"
#include "engine/keypad_dispatcher/CCKeypadHandler.h"

namespace engine {

CCKeypadDispatcher::CCKeypadDispatcher()
{
    m_delegates = new CCArray();
    m_handlersToAdd.reserve(8);
    m_handlersToRemove.reserve(8);
}

CCKeypadDispatcher::~CCKeypadDispatcher()
{
    CC_SAFE_RELEASE(m_delegates);
}

void CCKeypadDispatcher::forceAddDelegate(CCKeypadDelegate* delegate)
{
    if (CCKeypadHandler* handler = CCKeypadHandler::handlerWithDelegate(delegate))
        m_delegates->addObject(handler);
}

void CCKeypadDispatcher::forceRemoveDelegate(CCKeypadDelegate* delegate)
{
    for (unsigned int i = 0; i < m_delegates->count(); ++i) {
        CCKeypadHandler* handler = static_cast<CCKeypadHandler*>(m_delegates->objectAtIndex(i));
        if (!handler)
            break;
        if (handler->getDelegate() == delegate) {
            m_delegates->removeObjectAtIndex(i);
            return;
        }
    }
}

void CCKeypadDispatcher::addDelegate(CCKeypadDelegate* delegate)
{
    if (!delegate)
        return;
    if (!m_locked) {
        forceAddDelegate(delegate);
    } else {
        m_handlersToAdd.push_back(delegate);
        m_toAdd = true;
    }
}

void CCKeypadDispatcher::removeDelegate(CCKeypadDelegate* delegate)
{
    if (!delegate)
        return;
    if (!m_locked) {
        forceRemoveDelegate(delegate);
    } else {
        m_handlersToRemove.push_back(delegate);
        m_toRemove = true;
    }
}

} // namespace engine
