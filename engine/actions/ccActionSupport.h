#pragma once
// Helpers that the action classes share for making, copying and reversing themselves.

#include "engine/CCObject.h"
#include "engine/actions/CCActionInterval.h"

namespace engine {
namespace action_support {

// The object a copy goes into: the one a subclass passed in the zone, or a new T.
template <class T>
T* copyObject(CCZone* pZone)
{
    if (pZone != nullptr && pZone->m_pCopyObject != nullptr) {
        return static_cast<T*>(pZone->m_pCopyObject);
    }
    return new T();
}

// An autoreleased copy.
template <class T>
T* autoreleasedCopy(T* pObject)
{
    T* pCopy = static_cast<T*>(pObject->copy());
    pCopy->autorelease();
    return pCopy;
}

// A new ease of class T around the inner action, with the ease's own parameter if it has
// one; autoreleased.
template <class T, class... Parameter>
T* makeEase(CCActionInterval* pInner, Parameter... parameter)
{
    T* pEase = new T();
    pEase->initWithAction(pInner, parameter...);
    pEase->autorelease();
    return pEase;
}

// A new ease of class T around a copy of the inner action; the tag is not carried.
template <class T, class... Parameter>
T* copyEase(CCZone* pZone, CCActionInterval* pInner, Parameter... parameter)
{
    T* pCopy = copyObject<T>(pZone);
    pCopy->initWithAction(autoreleasedCopy(pInner), parameter...);
    return pCopy;
}

// An ease of class T around the reversed inner action; null when the inner action cannot
// be reversed into an interval action.
template <class T, class... Parameter>
T* reverseEase(CCActionInterval* pInner, Parameter... parameter)
{
    CCActionInterval* pReversed = dynamic_cast<CCActionInterval*>(pInner->reverse());
    return pReversed != nullptr ? makeEase<T>(pReversed, parameter...) : nullptr;
}

} // namespace action_support
} // namespace engine
