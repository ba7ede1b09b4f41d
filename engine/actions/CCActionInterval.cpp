#include "engine/actions/CCActionInterval.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/CCArray.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/ccActionSupport.h"
#include "engine/sprite_nodes/CCAnimation.h"
#include "engine/sprite_nodes/CCAnimationFrame.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"

namespace engine {

using action_support::autoreleasedCopy;
using action_support::copyObject;

namespace {

bool isInstant(CCFiniteTimeAction* pAction)
{
    return dynamic_cast<CCActionInstant*>(pAction) != nullptr;
}

// The first `count` actions folded from the left into pairs of class T (a sequence or a
// spawn), ((a, b), c); a single action is paired with an ExtraAction, no action gives null.
template <class T, class ActionAt>
T* foldFromTheLeft(size_t count, ActionAt actionAt)
{
    if (count == 0) {
        return nullptr;
    }
    if (count == 1) {
        return T::createWithTwoActions(actionAt(0), ExtraAction::create());
    }
    T* pPair = T::createWithTwoActions(actionAt(0), actionAt(1));
    for (size_t i = 2; i < count; ++i) {
        pPair = T::createWithTwoActions(pPair, actionAt(i));
    }
    return pPair;
}

// A list ends at its first null element.
template <class T>
T* foldList(CCFiniteTimeAction* const* actions, size_t n)
{
    size_t count = 0;
    while (count < n && actions[count] != nullptr) {
        ++count;
    }
    return foldFromTheLeft<T>(count, [actions](size_t i) { return actions[i]; });
}

template <class T>
T* foldArray(CCArray* arrayOfActions)
{
    return foldFromTheLeft<T>(arrayOfActions->count(), [arrayOfActions](size_t i) {
        return static_cast<CCFiniteTimeAction*>(arrayOfActions->objectAtIndex(static_cast<unsigned int>(i)));
    });
}

} // namespace

// ---------------------------------------------------------------------------------------
// CCActionInterval

bool CCActionInterval::initWithDuration(float d)
{
    m_fDuration = (d == 0.0f) ? FLT_EPSILON : d;
    m_elapsed = 0.0f;
    m_bFirstTick = true;
    return true;
}

CCObject* CCActionInterval::copyWithZone(CCZone* pZone)
{
    CCActionInterval* pCopy = copyObject<CCActionInterval>(pZone);
    CCZone zone(pCopy);
    CCFiniteTimeAction::copyWithZone(&zone);
    pCopy->initWithDuration(m_fDuration);
    return pCopy;
}

bool CCActionInterval::isDone()
{
    return elapsedDone();
}

void CCActionInterval::startWithTarget(CCNode* pTarget)
{
    CCFiniteTimeAction::startWithTarget(pTarget);
    m_elapsed = 0.0f;
    m_bFirstTick = true;
}

void CCActionInterval::step(float dt)
{
    update(advanceProgress(dt));
}

CCFiniteTimeAction* CCActionInterval::reverse()
{
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// CCSequence

CCSequence::~CCSequence()
{
    CC_SAFE_RELEASE(m_pActions[0]);
    CC_SAFE_RELEASE(m_pActions[1]);
}

CCSequence* CCSequence::createWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo)
{
    CCSequence* pSequence = new CCSequence();
    pSequence->initWithTwoActions(pActionOne, pActionTwo);
    pSequence->autorelease();
    return pSequence;
}

CCSequence* CCSequence::createWithList(CCFiniteTimeAction* const* actions, size_t n)
{
    return foldList<CCSequence>(actions, n);
}

CCSequence* CCSequence::create(CCArray* arrayOfActions)
{
    return foldArray<CCSequence>(arrayOfActions);
}

bool CCSequence::initWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo)
{
    initWithDuration(pActionOne->getDuration() + pActionTwo->getDuration());
    pActionOne->retain();
    pActionTwo->retain();
    CC_SAFE_RELEASE(m_pActions[0]);
    CC_SAFE_RELEASE(m_pActions[1]);
    m_pActions[0] = pActionOne;
    m_pActions[1] = pActionTwo;
    return true;
}

CCObject* CCSequence::copyWithZone(CCZone* pZone)
{
    CCSequence* pCopy = copyObject<CCSequence>(pZone);
    CCZone zone(pCopy);
    CCActionInterval::copyWithZone(&zone);
    pCopy->initWithTwoActions(autoreleasedCopy(m_pActions[0]), autoreleasedCopy(m_pActions[1]));
    return pCopy;
}

void CCSequence::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_split = m_pActions[0]->getDuration() / m_fDuration;
    m_last = -1;
}

void CCSequence::stop()
{
    if (m_last != -1) {
        m_pActions[m_last]->stop();
    }
    CCActionInterval::stop();
}

void CCSequence::update(float t)
{
    int found = 0;
    float localT = 0.0f;

    if (t < m_split) {
        found = 0;
        localT = (m_split != 0.0f) ? t / m_split : 1.0f;
        if (m_last == 1) {
            // Swung back below the split (an overshooting ease): undo the second action and
            // run the first one again.
            m_pActions[1]->update(0.0f);
            m_pActions[1]->stop();
        }
    } else {
        found = 1;
        localT = (m_split == 1.0f) ? 1.0f : (t - m_split) / (1.0f - m_split);
        // The first action always ends with progress 1 and a stop before the second starts,
        // even when a long frame jumps over it.
        if (m_last == -1) {
            m_pActions[0]->startWithTarget(m_pTarget);
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        } else if (m_last == 0) {
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        }
    }

    if (found != m_last) {
        m_pActions[found]->startWithTarget(m_pTarget);
        m_pActions[found]->update(localT);
        m_last = found;
    } else {
        // Not again once it is done (an instant part).
        m_pActions[found]->updateUnlessDone(localT);
    }
}

CCFiniteTimeAction* CCSequence::reverse()
{
    CCFiniteTimeAction* pSecond = m_pActions[1]->reverse();
    CCFiniteTimeAction* pFirst = m_pActions[0]->reverse();
    if (pSecond == nullptr || pFirst == nullptr) {
        return nullptr;
    }
    return createWithTwoActions(pSecond, pFirst);
}

// ---------------------------------------------------------------------------------------
// CCRepeat

CCRepeat::~CCRepeat()
{
    CC_SAFE_RELEASE(m_pInnerAction);
}

CCRepeat* CCRepeat::create(CCFiniteTimeAction* pAction, unsigned int times)
{
    CCRepeat* pRepeat = new CCRepeat();
    pRepeat->initWithAction(pAction, times);
    pRepeat->autorelease();
    return pRepeat;
}

bool CCRepeat::initWithAction(CCFiniteTimeAction* pAction, unsigned int times)
{
    initWithDuration(pAction->getDuration() * static_cast<float>(times));
    m_uTimes = times;
    pAction->retain();
    CC_SAFE_RELEASE(m_pInnerAction);
    m_pInnerAction = pAction;
    // An instant inner action runs `times` times in the step that reports progress 1.
    m_bActionInstant = isInstant(pAction);
    m_uTotal = 0;
    return true;
}

CCObject* CCRepeat::copyWithZone(CCZone* pZone)
{
    CCRepeat* pCopy = copyObject<CCRepeat>(pZone);
    CCZone zone(pCopy);
    CCActionInterval::copyWithZone(&zone);
    pCopy->initWithAction(autoreleasedCopy(m_pInnerAction), m_uTimes);
    return pCopy;
}

void CCRepeat::startWithTarget(CCNode* pTarget)
{
    m_uTotal = 0;
    m_fNextDt = m_pInnerAction->getDuration() / m_fDuration;
    CCActionInterval::startWithTarget(pTarget);
    m_pInnerAction->startWithTarget(pTarget);
}

void CCRepeat::stop()
{
    m_pInnerAction->stop();
    CCActionInterval::stop();
}

bool CCRepeat::isDone()
{
    return m_uTotal == m_uTimes;
}

void CCRepeat::update(float t)
{
    const float times = static_cast<float>(m_uTimes);
    if (t < m_fNextDt) {
        m_pInnerAction->update(std::fmod(times * t, 1.0f));
        return;
    }

    const float share = m_pInnerAction->getDuration() / m_fDuration;
    while (t > m_fNextDt && m_uTotal < m_uTimes) {
        m_pInnerAction->update(1.0f);
        ++m_uTotal;
        m_pInnerAction->stop();
        m_pInnerAction->startWithTarget(m_pTarget);
        m_fNextDt += share;
    }
    if (t >= 1.0f && m_uTotal < m_uTimes) {
        ++m_uTotal;
    }
    if (m_bActionInstant) {
        return;
    }
    if (m_uTotal == m_uTimes) {
        m_pInnerAction->update(1.0f);
        m_pInnerAction->stop();
    } else if (share > 0.0f) {
        // The progress within the current run: the time past the run's start, as a share
        // of the run (at the exact end of a run, 1).
        m_pInnerAction->update((t - (m_fNextDt - share)) / share);
    } else {
        m_pInnerAction->update(0.0f);
    }
}

CCFiniteTimeAction* CCRepeat::reverse()
{
    CCFiniteTimeAction* pInner = m_pInnerAction->reverse();
    if (pInner == nullptr) {
        return nullptr;
    }
    return create(pInner, m_uTimes);
}

// ---------------------------------------------------------------------------------------
// CCRepeatForever

CCRepeatForever::~CCRepeatForever()
{
    CC_SAFE_RELEASE(m_pInnerAction);
}

CCRepeatForever* CCRepeatForever::create(CCActionInterval* pAction)
{
    CCRepeatForever* pRet = new CCRepeatForever();
    pRet->initWithAction(pAction);
    pRet->autorelease();
    return pRet;
}

bool CCRepeatForever::initWithAction(CCActionInterval* pAction)
{
    pAction->retain();
    CC_SAFE_RELEASE(m_pInnerAction);
    m_pInnerAction = pAction;
    return true;
}

CCObject* CCRepeatForever::copyWithZone(CCZone* pZone)
{
    CCRepeatForever* pCopy = copyObject<CCRepeatForever>(pZone);
    CCZone zone(pCopy);
    CCActionInterval::copyWithZone(&zone);
    pCopy->initWithAction(autoreleasedCopy(m_pInnerAction));
    return pCopy;
}

void CCRepeatForever::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_pInnerAction->startWithTarget(pTarget);
}

void CCRepeatForever::step(float dt)
{
    // Nothing removes the inner action during its step: it is not in the manager.
    static const bool kInnerNeverRemoved = false;
    if (m_pInnerAction->stepAndIsDone(dt, kInnerNeverRemoved)) {
        float diff = m_pInnerAction->getElapsed() - m_pInnerAction->getDuration();
        m_pInnerAction->startWithTarget(m_pTarget);
        // The zero step consumes the new run's first tick.
        m_pInnerAction->step(0.0f);
        m_pInnerAction->step(diff);
    }
}

bool CCRepeatForever::stepAndIsDone(float dt, const bool& removed)
{
    step(dt);
    return !removed && isDone();
}

CCFiniteTimeAction* CCRepeatForever::reverse()
{
    CCActionInterval* pInner = dynamic_cast<CCActionInterval*>(m_pInnerAction->reverse());
    if (pInner == nullptr) {
        return nullptr;
    }
    return create(pInner);
}

// ---------------------------------------------------------------------------------------
// CCSpawn

CCSpawn::~CCSpawn()
{
    CC_SAFE_RELEASE(m_pOne);
    CC_SAFE_RELEASE(m_pTwo);
}

CCSpawn* CCSpawn::createWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2)
{
    CCSpawn* pSpawn = new CCSpawn();
    pSpawn->initWithTwoActions(pAction1, pAction2);
    pSpawn->autorelease();
    return pSpawn;
}

CCSpawn* CCSpawn::createWithList(CCFiniteTimeAction* const* actions, size_t n)
{
    return foldList<CCSpawn>(actions, n);
}

CCSpawn* CCSpawn::create(CCArray* arrayOfActions)
{
    return foldArray<CCSpawn>(arrayOfActions);
}

bool CCSpawn::initWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2)
{
    const float d1 = pAction1->getDuration();
    const float d2 = pAction2->getDuration();
    initWithDuration(std::max(d1, d2));

    CCFiniteTimeAction* pOne = pAction1;
    CCFiniteTimeAction* pTwo = pAction2;
    if (d1 > d2) {
        pTwo = CCSequence::createWithTwoActions(pAction2, CCDelayTime::create(d1 - d2));
    } else if (d1 < d2) {
        pOne = CCSequence::createWithTwoActions(pAction1, CCDelayTime::create(d2 - d1));
    }
    pOne->retain();
    pTwo->retain();
    CC_SAFE_RELEASE(m_pOne);
    CC_SAFE_RELEASE(m_pTwo);
    m_pOne = pOne;
    m_pTwo = pTwo;
    m_bOneInstant = isInstant(m_pOne);
    m_bTwoInstant = isInstant(m_pTwo);
    return true;
}

CCObject* CCSpawn::copyWithZone(CCZone* pZone)
{
    CCSpawn* pCopy = copyObject<CCSpawn>(pZone);
    CCZone zone(pCopy);
    CCActionInterval::copyWithZone(&zone);
    pCopy->initWithTwoActions(autoreleasedCopy(m_pOne), autoreleasedCopy(m_pTwo));
    return pCopy;
}

void CCSpawn::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_bOneFired = m_bTwoFired = false;
    m_pOne->startWithTarget(pTarget);
    m_pTwo->startWithTarget(pTarget);
}

void CCSpawn::stop()
{
    m_pOne->stop();
    m_pTwo->stop();
    CCActionInterval::stop();
}

void CCSpawn::update(float t)
{
    // An instant member (only possible when both members last 0 seconds) would otherwise
    // have its effect at both updates of the spawn, progress 0 and progress 1.
    if (m_pOne != nullptr && !(m_bOneInstant && m_bOneFired)) {
        m_pOne->update(t);
        m_bOneFired = true;
    }
    if (m_pTwo != nullptr && !(m_bTwoInstant && m_bTwoFired)) {
        m_pTwo->update(t);
        m_bTwoFired = true;
    }
}

CCFiniteTimeAction* CCSpawn::reverse()
{
    CCFiniteTimeAction* pOne = m_pOne->reverse();
    CCFiniteTimeAction* pTwo = m_pTwo->reverse();
    if (pOne == nullptr || pTwo == nullptr) {
        return nullptr;
    }
    return createWithTwoActions(pOne, pTwo);
}

// ---------------------------------------------------------------------------------------
// CCDelayTime

CCDelayTime* CCDelayTime::create(float d)
{
    CCDelayTime* pAction = new CCDelayTime();
    pAction->initWithDuration(d);
    pAction->autorelease();
    return pAction;
}

CCObject* CCDelayTime::copyWithZone(CCZone* pZone)
{
    CCDelayTime* pCopy = copyObject<CCDelayTime>(pZone);
    CCZone zone(pCopy);
    CCActionInterval::copyWithZone(&zone);
    return pCopy;
}

void CCDelayTime::update(float t)
{
    (void)t;
}

CCFiniteTimeAction* CCDelayTime::reverse()
{
    return create(m_fDuration);
}

// ---------------------------------------------------------------------------------------
// ExtraAction

ExtraAction* ExtraAction::create()
{
    ExtraAction* pRet = new ExtraAction();
    pRet->autorelease();
    return pRet;
}

CCObject* ExtraAction::copyWithZone(CCZone* pZone)
{
    (void)pZone;
    return new ExtraAction();
}

void ExtraAction::update(float t)
{
    (void)t;
}

void ExtraAction::step(float dt)
{
    (void)dt;
}

CCFiniteTimeAction* ExtraAction::reverse()
{
    return create();
}

// ---------------------------------------------------------------------------------------
// CCAnimate

CCAnimate::~CCAnimate()
{
    CC_SAFE_RELEASE(m_pAnimation);
    CC_SAFE_RELEASE(m_pOrigFrame);
}

CCAnimate* CCAnimate::create(CCAnimation* pAnimation)
{
    CCAnimate* pAction = new CCAnimate();
    pAction->initWithAnimation(pAnimation);
    pAction->autorelease();
    return pAction;
}

bool CCAnimate::initWithAnimation(CCAnimation* pAnimation)
{
    const float singleDuration = pAnimation->getDuration();
    initWithDuration(singleDuration * static_cast<float>(pAnimation->getLoops()));
    m_nNextFrame = 0;
    setAnimation(pAnimation);
    CC_SAFE_RELEASE(m_pOrigFrame);
    m_pOrigFrame = nullptr;
    m_uExecutedLoops = 0;

    CCArray* frames = pAnimation->getFrames();
    m_splitTimes.clear();
    m_splitTimes.reserve(frames ? frames->count() : 0);
    const float newUnitOfTimeValue = singleDuration / pAnimation->getTotalDelayUnits();
    float accumUnitsOfTime = 0.0f;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(frames, pObject)
    {
        auto* frame = static_cast<CCAnimationFrame*>(pObject);
        m_splitTimes.push_back((accumUnitsOfTime * newUnitOfTimeValue) / singleDuration);
        accumUnitsOfTime += frame->getDelayUnits();
    }
    return true;
}

void CCAnimate::setAnimation(CCAnimation* pAnimation)
{
    if (pAnimation == m_pAnimation)
        return;
    CC_SAFE_RETAIN(pAnimation);
    CC_SAFE_RELEASE(m_pAnimation);
    m_pAnimation = pAnimation;
}

CCObject* CCAnimate::copyWithZone(CCZone* pZone)
{
    CCAnimate* pCopy = copyObject<CCAnimate>(pZone);
    CCZone zone(pCopy);
    CCActionInterval::copyWithZone(&zone);
    pCopy->initWithAnimation(autoreleasedCopy(m_pAnimation));
    return pCopy;
}

void CCAnimate::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    auto* sprite = static_cast<CCSprite*>(pTarget);
    CC_SAFE_RELEASE(m_pOrigFrame);
    m_pOrigFrame = nullptr;
    if (m_pAnimation->getRestoreOriginalFrame()) {
        m_pOrigFrame = sprite->getDisplayFrame();
        m_pOrigFrame->retain();
    }
    m_nNextFrame = 0;
    m_uExecutedLoops = 0;
}

void CCAnimate::stop()
{
    if (m_pAnimation->getRestoreOriginalFrame() && m_pTarget)
        static_cast<CCSprite*>(m_pTarget)->setDisplayFrame(m_pOrigFrame);
    CCActionInterval::stop();
}

void CCAnimate::update(float t)
{
    // At t == 1 the loop arithmetic is skipped, so the last update shows every frame left.
    if (t < 1.0f) {
        t *= static_cast<float>(m_pAnimation->getLoops());
        const auto loopNumber = static_cast<unsigned int>(t);
        if (loopNumber > m_uExecutedLoops) {
            m_nNextFrame = 0;
            ++m_uExecutedLoops;
        }
        t = fmodf(t, 1.0f);
    }

    CCArray* frames = m_pAnimation->getFrames();
    const unsigned int numberOfFrames = frames ? frames->count() : 0;
    for (unsigned int i = m_nNextFrame; i < numberOfFrames && i < m_splitTimes.size(); ++i) {
        if (m_splitTimes[i] > t)
            break;
        auto* frame = static_cast<CCAnimationFrame*>(frames->objectAtIndex(i));
        static_cast<CCSprite*>(m_pTarget)->setDisplayFrame(frame->getSpriteFrame());
        m_nNextFrame = i + 1;
    }
}

CCFiniteTimeAction* CCAnimate::reverse()
{
    CCArray* oldFrames = m_pAnimation->getFrames();
    CCArray* newFrames = CCArray::createWithCapacity(oldFrames ? oldFrames->count() : 0);
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH_REVERSE(oldFrames, pObject)
    {
        newFrames->addObject(autoreleasedCopy(pObject));
    }
    CCAnimation* newAnimation =
        CCAnimation::create(newFrames, m_pAnimation->getDelayPerUnit(), m_pAnimation->getLoops());
    newAnimation->setRestoreOriginalFrame(m_pAnimation->getRestoreOriginalFrame());
    return create(newAnimation);
}

} // namespace engine
