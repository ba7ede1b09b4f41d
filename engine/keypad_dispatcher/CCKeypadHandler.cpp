#include "engine/keypad_dispatcher/CCKeypadHandler.h"

#include "engine/keypad_dispatcher/CCKeypadDelegate.h"

namespace engine {

namespace {

inline CCObject* objectOf(CCKeypadDelegate* delegate)
{
    return dynamic_cast<CCObject*>(delegate);
}

} // namespace

CCKeypadHandler::~CCKeypadHandler()
{
    if (CCObject* object = objectOf(m_delegate))
        object->release();
}

CCKeypadHandler* CCKeypadHandler::handlerWithDelegate(CCKeypadDelegate* delegate)
{
    CCKeypadHandler* handler = new CCKeypadHandler();
    if (!handler->initWithDelegate(delegate)) {
        delete handler;
        return nullptr;
    }
    handler->autorelease();
    return handler;
}

bool CCKeypadHandler::initWithDelegate(CCKeypadDelegate* delegate)
{
    if (CCObject* object = objectOf(delegate))
        object->retain();
    if (CCObject* old = objectOf(m_delegate))
        old->release();
    m_delegate = delegate;
    return true;
}

} // namespace engine
