#include "engine/touch_dispatcher/CCTouchDispatcher.h"

#include "engine/CCArray.h"
#include "engine/CCSet.h"
#include "engine/touch_dispatcher/CCStandardTouchHandler.h"
#include "engine/touch_dispatcher/CCTargetedTouchHandler.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/touch_dispatcher/CCTouchDelegate.h"

#include <algorithm>

namespace engine {

namespace {

inline CCTouchHandler* handlerAt(CCArray* array, unsigned int i)
{
    return static_cast<CCTouchHandler*>(array->objectAtIndex(i));
}

// Removes and releases the first handler of the delegate; answers whether there was one.
bool removeFirstHandlerOf(CCArray* array, CCTouchDelegate* delegate)
{
    for (unsigned int i = 0; i < array->count(); ++i) {
        CCTouchHandler* handler = handlerAt(array, i);
        if (!handler)
            break;
        if (handler->getDelegate() == delegate) {
            array->removeObjectAtIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace

CCTouchDispatcher::~CCTouchDispatcher()
{
    CC_SAFE_RELEASE(m_targetedHandlers);
    CC_SAFE_RELEASE(m_standardHandlers);
    CC_SAFE_RELEASE(m_handlersToAdd);
}

bool CCTouchDispatcher::init()
{
    CC_SAFE_RELEASE(m_targetedHandlers);
    CC_SAFE_RELEASE(m_standardHandlers);
    CC_SAFE_RELEASE(m_handlersToAdd);
    m_targetedHandlers = new CCArray(8);
    m_standardHandlers = new CCArray(4);
    m_handlersToAdd = new CCArray(8);
    m_handlersToRemove.clear();
    m_handlersToRemove.reserve(8);
    m_locked = m_toAdd = m_toRemove = m_toQuit = false;
    m_dispatchEvents = true;
    return true;
}

// ---------------------------------------------------------------------------------------
// Registration

void CCTouchDispatcher::forceAddHandler(CCTouchHandler* handler, CCArray* array)
{
    unsigned int index = 0;
    for (unsigned int i = 0; i < array->count(); ++i) {
        CCTouchHandler* existing = handlerAt(array, i);
        if (!existing)
            break;
        if (existing->getPriority() < handler->getPriority())
            ++index;
        if (existing->getDelegate() == handler->getDelegate())
            return;
    }
    array->insertObject(handler, index);
}

void CCTouchDispatcher::addHandler(CCTouchHandler* handler, CCArray* array)
{
    if (!m_locked) {
        forceAddHandler(handler, array);
        return;
    }
    // A registration made during a dispatch waits for its end, behind any removal of the
    // same delegate queued before it: a receiver that re-registers (to change its priority
    // or mode) ends up registered the new way.
    m_handlersToAdd->addObject(handler);
    m_toAdd = true;
}

void CCTouchDispatcher::addStandardDelegate(CCTouchDelegate* delegate, int priority)
{
    if (!delegate)
        return;
    addHandler(CCStandardTouchHandler::create(delegate, priority), m_standardHandlers);
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches)
{
    if (!delegate)
        return;
    addHandler(CCTargetedTouchHandler::create(delegate, priority, swallowsTouches), m_targetedHandlers);
}

void CCTouchDispatcher::forceRemoveDelegate(CCTouchDelegate* delegate)
{
    removeFirstHandlerOf(m_standardHandlers, delegate);
    removeFirstHandlerOf(m_targetedHandlers, delegate);
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* delegate)
{
    if (!delegate)
        return;
    if (!m_locked) {
        forceRemoveDelegate(delegate);
        return;
    }
    // A registration still waiting is withdrawn, and the delegate's current one (if any)
    // goes when the dispatch ends.
    removeFirstHandlerOf(m_handlersToAdd, delegate);
    m_handlersToRemove.push_back(delegate);
    m_toRemove = true;
}

void CCTouchDispatcher::forceRemoveAllDelegates()
{
    m_standardHandlers->removeAllObjects();
    m_targetedHandlers->removeAllObjects();
}

void CCTouchDispatcher::removeAllDelegates()
{
    if (m_locked)
        m_toQuit = true;
    else
        forceRemoveAllDelegates();
}

CCTouchHandler* CCTouchDispatcher::findHandler(CCTouchDelegate* delegate)
{
    for (CCArray* array : {m_targetedHandlers, m_standardHandlers}) {
        for (unsigned int i = 0; i < array->count(); ++i) {
            CCTouchHandler* handler = handlerAt(array, i);
            if (handler && handler->getDelegate() == delegate)
                return handler;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Dispatch

void CCTouchDispatcher::touches(CCSet* touches, CCEvent* event, unsigned int index)
{
    m_locked = true;

    const unsigned int targetedCount = m_targetedHandlers->count();
    const unsigned int standardCount = m_standardHandlers->count();
    // Swallowed touches are taken out of the standard handlers' set; that needs a copy
    // only when both kinds of handler are there.
    const bool needsMutableSet = targetedCount > 0 && standardCount > 0;
    CCSet* standardTouches = needsMutableSet ? touches->mutableCopy() : touches;

    if (targetedCount > 0) {
        for (CCSetIterator it = touches->begin(); it != touches->end(); ++it) {
            CCTouch* touch = static_cast<CCTouch*>(*it);
            for (unsigned int i = 0; i < m_targetedHandlers->count(); ++i) {
                CCTargetedTouchHandler* handler = static_cast<CCTargetedTouchHandler*>(handlerAt(m_targetedHandlers, i));
                if (!handler)
                    break;
                CCTouchDelegate* delegate = handler->getDelegate();
                CCSet* claimed = handler->getClaimedTouches();
                bool claimedByHandler = false;
                if (m_handlerHelperData[index] == CCTOUCHBEGAN) {
                    claimedByHandler = delegate->touchBegan(touch, event);
                    if (claimedByHandler)
                        claimed->addObject(touch);
                } else if (claimed->containsObject(touch)) {
                    claimedByHandler = true;
                    switch (m_handlerHelperData[index]) {
                    case CCTOUCHMOVED:
                        delegate->touchMoved(touch, event);
                        break;
                    case CCTOUCHENDED:
                        delegate->touchEnded(touch, event);
                        claimed->removeObject(touch);
                        break;
                    case CCTOUCHCANCELLED:
                        delegate->touchCancelled(touch, event);
                        claimed->removeObject(touch);
                        break;
                    default:
                        break;
                    }
                }
                if (claimedByHandler && handler->isSwallowsTouches()) {
                    if (needsMutableSet)
                        standardTouches->removeObject(touch);
                    break;
                }
            }
        }
    }

    if (standardCount > 0 && standardTouches->count() > 0) {
        for (unsigned int i = 0; i < m_standardHandlers->count(); ++i) {
            CCTouchHandler* handler = handlerAt(m_standardHandlers, i);
            if (!handler)
                break;
            CCTouchDelegate* delegate = handler->getDelegate();
            switch (m_handlerHelperData[index]) {
            case CCTOUCHBEGAN:
                delegate->touchesBegan(standardTouches, event);
                break;
            case CCTOUCHMOVED:
                delegate->touchesMoved(standardTouches, event);
                break;
            case CCTOUCHENDED:
                delegate->touchesEnded(standardTouches, event);
                break;
            case CCTOUCHCANCELLED:
                delegate->touchesCancelled(standardTouches, event);
                break;
            default:
                break;
            }
        }
    }

    if (needsMutableSet)
        standardTouches->release();

    m_locked = false;
    applyDeferredChanges();
}

void CCTouchDispatcher::applyDeferredChanges()
{
    if (m_toRemove) {
        m_toRemove = false;
        for (size_t i = 0; i < m_handlersToRemove.size(); ++i)
            forceRemoveDelegate(m_handlersToRemove[i]);
        m_handlersToRemove.clear();
    }
    if (m_toAdd) {
        m_toAdd = false;
        for (unsigned int i = 0; i < m_handlersToAdd->count(); ++i) {
            CCTouchHandler* handler = handlerAt(m_handlersToAdd, i);
            if (!handler)
                break;
            if (dynamic_cast<CCTargetedTouchHandler*>(handler))
                forceAddHandler(handler, m_targetedHandlers);
            else
                forceAddHandler(handler, m_standardHandlers);
        }
        m_handlersToAdd->removeAllObjects();
    }
    if (m_toQuit) {
        m_toQuit = false;
        forceRemoveAllDelegates();
    }
}

void CCTouchDispatcher::touchesBegan(CCSet* touchSet, CCEvent* event)
{
    if (m_dispatchEvents)
        touches(touchSet, event, CCTOUCHBEGAN);
}

void CCTouchDispatcher::touchesMoved(CCSet* touchSet, CCEvent* event)
{
    if (m_dispatchEvents)
        touches(touchSet, event, CCTOUCHMOVED);
}

void CCTouchDispatcher::touchesEnded(CCSet* touchSet, CCEvent* event)
{
    if (m_dispatchEvents)
        touches(touchSet, event, CCTOUCHENDED);
}

void CCTouchDispatcher::touchesCancelled(CCSet* touchSet, CCEvent* event)
{
    if (m_dispatchEvents)
        touches(touchSet, event, CCTOUCHCANCELLED);
}

} // namespace engine
