#include "engine/actions/CCActionEase.h"

#include <cmath>

#include "engine/actions/ccActionSupport.h"

namespace engine {

using action_support::autoreleasedCopy;
using action_support::copyEase;
using action_support::copyObject;
using action_support::makeEase;
using action_support::reverseEase;

namespace {

// Single-precision pi and pi/2, as the curves use them.
constexpr float kPi = 3.1415927f;
constexpr float kPiOver2 = 1.5707964f;

} // namespace

// ---------------------------------------------------------------------------------------
// CCActionEase

CCActionEase::~CCActionEase()
{
    CC_SAFE_RELEASE(m_pInner);
}

CCActionEase* CCActionEase::create(CCActionInterval* pAction)
{
    return makeEase<CCActionEase>(pAction);
}

bool CCActionEase::initWithAction(CCActionInterval* pAction)
{
    initWithDuration(pAction->getDuration());
    pAction->retain();
    CC_SAFE_RELEASE(m_pInner);
    m_pInner = pAction;
    return true;
}

CCObject* CCActionEase::copyWithZone(CCZone* pZone)
{
    CCActionEase* pCopy = copyObject<CCActionEase>(pZone);
    CCZone zone(pCopy);
    CCActionInterval::copyWithZone(&zone);
    pCopy->initWithAction(autoreleasedCopy(m_pInner));
    return pCopy;
}

void CCActionEase::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_pInner->startWithTarget(pTarget);
}

void CCActionEase::stop()
{
    m_pInner->stop();
    CCActionInterval::stop();
}

void CCActionEase::update(float t)
{
    m_pInner->update(t);
}

CCFiniteTimeAction* CCActionEase::reverse()
{
    return reverseEase<CCActionEase>(m_pInner);
}

CCActionInterval* CCActionEase::getInnerAction()
{
    return m_pInner;
}

bool CCEaseRateAction::initWithAction(CCActionInterval* pAction, float fRate)
{
    CCActionEase::initWithAction(pAction);
    m_fRate = fRate;
    return true;
}

// ---------------------------------------------------------------------------------------
// Rate eases

CCEaseIn* CCEaseIn::create(CCActionInterval* pAction, float fRate)
{
    return makeEase<CCEaseIn>(pAction, fRate);
}

CCObject* CCEaseIn::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseIn>(pZone, m_pInner, m_fRate);
}

void CCEaseIn::update(float t)
{
    m_pInner->update(powf(t, m_fRate));
}

CCFiniteTimeAction* CCEaseIn::reverse()
{
    return reverseEase<CCEaseIn>(m_pInner, 1.0f / m_fRate);
}

CCEaseOut* CCEaseOut::create(CCActionInterval* pAction, float fRate)
{
    return makeEase<CCEaseOut>(pAction, fRate);
}

CCObject* CCEaseOut::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseOut>(pZone, m_pInner, m_fRate);
}

void CCEaseOut::update(float t)
{
    m_pInner->update(powf(t, 1.0f / m_fRate));
}

CCFiniteTimeAction* CCEaseOut::reverse()
{
    return reverseEase<CCEaseOut>(m_pInner, 1.0f / m_fRate);
}

CCEaseInOut* CCEaseInOut::create(CCActionInterval* pAction, float fRate)
{
    return makeEase<CCEaseInOut>(pAction, fRate);
}

CCObject* CCEaseInOut::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseInOut>(pZone, m_pInner, m_fRate);
}

void CCEaseInOut::update(float t)
{
    float u = t * 2.0f;
    if (u < 1.0f) {
        m_pInner->update(0.5f * powf(u, m_fRate));
    } else {
        m_pInner->update(1.0f - 0.5f * powf(2.0f - u, m_fRate));
    }
}

CCFiniteTimeAction* CCEaseInOut::reverse()
{
    return reverseEase<CCEaseInOut>(m_pInner, m_fRate);
}

// ---------------------------------------------------------------------------------------
// Exponential eases

CCEaseExponentialIn* CCEaseExponentialIn::create(CCActionInterval* pAction)
{
    return makeEase<CCEaseExponentialIn>(pAction);
}

CCObject* CCEaseExponentialIn::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseExponentialIn>(pZone, m_pInner);
}

void CCEaseExponentialIn::update(float t)
{
    m_pInner->update(t == 0.0f ? 0.0f : exp2f(10.0f * (t - 1.0f)) - 0.001f);
}

CCFiniteTimeAction* CCEaseExponentialIn::reverse()
{
    return reverseEase<CCEaseExponentialOut>(m_pInner);
}

CCEaseExponentialOut* CCEaseExponentialOut::create(CCActionInterval* pAction)
{
    return makeEase<CCEaseExponentialOut>(pAction);
}

CCObject* CCEaseExponentialOut::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseExponentialOut>(pZone, m_pInner);
}

void CCEaseExponentialOut::update(float t)
{
    m_pInner->update(t == 1.0f ? 1.0f : 1.0f - exp2f(-10.0f * t));
}

CCFiniteTimeAction* CCEaseExponentialOut::reverse()
{
    return reverseEase<CCEaseExponentialIn>(m_pInner);
}

CCEaseExponentialInOut* CCEaseExponentialInOut::create(CCActionInterval* pAction)
{
    return makeEase<CCEaseExponentialInOut>(pAction);
}

CCObject* CCEaseExponentialInOut::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseExponentialInOut>(pZone, m_pInner);
}

void CCEaseExponentialInOut::update(float t)
{
    float u = t * 2.0f;
    if (u < 1.0f) {
        m_pInner->update(0.5f * exp2f(10.0f * (u - 1.0f)));
    } else {
        m_pInner->update(0.5f * (2.0f - exp2f(-10.0f * (u - 1.0f))));
    }
}

CCFiniteTimeAction* CCEaseExponentialInOut::reverse()
{
    return reverseEase<CCEaseExponentialInOut>(m_pInner);
}

// ---------------------------------------------------------------------------------------
// Sine eases

CCEaseSineIn* CCEaseSineIn::create(CCActionInterval* pAction)
{
    return makeEase<CCEaseSineIn>(pAction);
}

CCObject* CCEaseSineIn::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseSineIn>(pZone, m_pInner);
}

void CCEaseSineIn::update(float t)
{
    m_pInner->update(1.0f - cosf(t * kPiOver2));
}

CCFiniteTimeAction* CCEaseSineIn::reverse()
{
    return reverseEase<CCEaseSineOut>(m_pInner);
}

CCEaseSineOut* CCEaseSineOut::create(CCActionInterval* pAction)
{
    return makeEase<CCEaseSineOut>(pAction);
}

CCObject* CCEaseSineOut::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseSineOut>(pZone, m_pInner);
}

void CCEaseSineOut::update(float t)
{
    m_pInner->update(sinf(t * kPiOver2));
}

CCFiniteTimeAction* CCEaseSineOut::reverse()
{
    return reverseEase<CCEaseSineIn>(m_pInner);
}

CCEaseSineInOut* CCEaseSineInOut::create(CCActionInterval* pAction)
{
    return makeEase<CCEaseSineInOut>(pAction);
}

CCObject* CCEaseSineInOut::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseSineInOut>(pZone, m_pInner);
}

void CCEaseSineInOut::update(float t)
{
    m_pInner->update(-0.5f * (cosf(kPi * t) - 1.0f));
}

CCFiniteTimeAction* CCEaseSineInOut::reverse()
{
    return reverseEase<CCEaseSineInOut>(m_pInner);
}

// ---------------------------------------------------------------------------------------
// Elastic eases

bool CCEaseElastic::initWithAction(CCActionInterval* pAction, float fPeriod)
{
    CCActionEase::initWithAction(pAction);
    m_fPeriod = fPeriod;
    return true;
}

CCEaseElasticIn* CCEaseElasticIn::create(CCActionInterval* pAction)
{
    return create(pAction, 0.3f);
}

CCEaseElasticIn* CCEaseElasticIn::create(CCActionInterval* pAction, float fPeriod)
{
    return makeEase<CCEaseElasticIn>(pAction, fPeriod);
}

CCObject* CCEaseElasticIn::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseElasticIn>(pZone, m_pInner, m_fPeriod);
}

void CCEaseElasticIn::update(float t)
{
    float newT = t;
    if (t != 0.0f && t != 1.0f) {
        float s = m_fPeriod / 4.0f;
        float u = t - 1.0f;
        newT = -exp2f(10.0f * u) * sinf((u - s) * kPi * 2.0f / m_fPeriod);
    }
    m_pInner->update(newT);
}

CCFiniteTimeAction* CCEaseElasticIn::reverse()
{
    return reverseEase<CCEaseElasticOut>(m_pInner, m_fPeriod);
}

CCEaseElasticOut* CCEaseElasticOut::create(CCActionInterval* pAction)
{
    return create(pAction, 0.3f);
}

CCEaseElasticOut* CCEaseElasticOut::create(CCActionInterval* pAction, float fPeriod)
{
    return makeEase<CCEaseElasticOut>(pAction, fPeriod);
}

CCObject* CCEaseElasticOut::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseElasticOut>(pZone, m_pInner, m_fPeriod);
}

void CCEaseElasticOut::update(float t)
{
    float newT = t;
    if (t != 0.0f && t != 1.0f) {
        float s = m_fPeriod / 4.0f;
        newT = exp2f(-10.0f * t) * sinf((t - s) * kPi * 2.0f / m_fPeriod) + 1.0f;
    }
    m_pInner->update(newT);
}

CCFiniteTimeAction* CCEaseElasticOut::reverse()
{
    return reverseEase<CCEaseElasticIn>(m_pInner, m_fPeriod);
}

CCEaseElasticInOut* CCEaseElasticInOut::create(CCActionInterval* pAction)
{
    return create(pAction, 0.3f);
}

CCEaseElasticInOut* CCEaseElasticInOut::create(CCActionInterval* pAction, float fPeriod)
{
    return makeEase<CCEaseElasticInOut>(pAction, fPeriod);
}

CCObject* CCEaseElasticInOut::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseElasticInOut>(pZone, m_pInner, m_fPeriod);
}

void CCEaseElasticInOut::update(float t)
{
    float newT = t;
    if (t != 0.0f && t != 1.0f) {
        if (m_fPeriod == 0.0f) {
            m_fPeriod = 0.3f * 1.5f;
        }
        float s = m_fPeriod / 4.0f;
        float u = t * 2.0f - 1.0f;
        float wave = sinf((u - s) * kPi * 2.0f / m_fPeriod);
        if (u < 0.0f) {
            newT = -0.5f * exp2f(10.0f * u) * wave;
        } else {
            newT = exp2f(-10.0f * u) * wave * 0.5f + 1.0f;
        }
    }
    m_pInner->update(newT);
}

CCFiniteTimeAction* CCEaseElasticInOut::reverse()
{
    return reverseEase<CCEaseElasticInOut>(m_pInner, m_fPeriod);
}

// ---------------------------------------------------------------------------------------
// Bounce eases

float CCEaseBounce::bounceTime(float time)
{
    // The thresholds are compared in double precision, the arithmetic is single precision.
    if (time < 1 / 2.75) {
        return 7.5625f * time * time;
    }
    if (time < 2 / 2.75) {
        time -= static_cast<float>(1.5 / 2.75);
        return 7.5625f * time * time + 0.75f;
    }
    if (time < 2.5 / 2.75) {
        time -= static_cast<float>(2.25 / 2.75);
        return 7.5625f * time * time + 0.9375f;
    }
    time -= static_cast<float>(2.625 / 2.75);
    return 7.5625f * time * time + 0.984375f;
}

CCEaseBounceIn* CCEaseBounceIn::create(CCActionInterval* pAction)
{
    return makeEase<CCEaseBounceIn>(pAction);
}

CCObject* CCEaseBounceIn::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseBounceIn>(pZone, m_pInner);
}

void CCEaseBounceIn::update(float t)
{
    m_pInner->update(1.0f - bounceTime(1.0f - t));
}

CCFiniteTimeAction* CCEaseBounceIn::reverse()
{
    return reverseEase<CCEaseBounceOut>(m_pInner);
}

CCEaseBounceOut* CCEaseBounceOut::create(CCActionInterval* pAction)
{
    return makeEase<CCEaseBounceOut>(pAction);
}

CCObject* CCEaseBounceOut::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseBounceOut>(pZone, m_pInner);
}

void CCEaseBounceOut::update(float t)
{
    m_pInner->update(bounceTime(t));
}

CCFiniteTimeAction* CCEaseBounceOut::reverse()
{
    return reverseEase<CCEaseBounceIn>(m_pInner);
}

CCEaseBounceInOut* CCEaseBounceInOut::create(CCActionInterval* pAction)
{
    return makeEase<CCEaseBounceInOut>(pAction);
}

CCObject* CCEaseBounceInOut::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseBounceInOut>(pZone, m_pInner);
}

void CCEaseBounceInOut::update(float t)
{
    if (t < 0.5f) {
        m_pInner->update((1.0f - bounceTime(1.0f - t * 2.0f)) * 0.5f);
    } else {
        m_pInner->update(bounceTime(t * 2.0f - 1.0f) * 0.5f + 0.5f);
    }
}

CCFiniteTimeAction* CCEaseBounceInOut::reverse()
{
    return reverseEase<CCEaseBounceInOut>(m_pInner);
}

// ---------------------------------------------------------------------------------------
// Back eases

CCEaseBackIn* CCEaseBackIn::create(CCActionInterval* pAction)
{
    return makeEase<CCEaseBackIn>(pAction);
}

CCObject* CCEaseBackIn::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseBackIn>(pZone, m_pInner);
}

void CCEaseBackIn::update(float t)
{
    const float overshoot = 1.70158f;
    m_pInner->update(t * t * ((overshoot + 1.0f) * t - overshoot));
}

CCFiniteTimeAction* CCEaseBackIn::reverse()
{
    return reverseEase<CCEaseBackOut>(m_pInner);
}

CCEaseBackOut* CCEaseBackOut::create(CCActionInterval* pAction)
{
    return makeEase<CCEaseBackOut>(pAction);
}

CCObject* CCEaseBackOut::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseBackOut>(pZone, m_pInner);
}

void CCEaseBackOut::update(float t)
{
    const float overshoot = 1.70158f;
    float u = t - 1.0f;
    m_pInner->update(u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f);
}

CCFiniteTimeAction* CCEaseBackOut::reverse()
{
    return reverseEase<CCEaseBackIn>(m_pInner);
}

CCEaseBackInOut* CCEaseBackInOut::create(CCActionInterval* pAction)
{
    return makeEase<CCEaseBackInOut>(pAction);
}

CCObject* CCEaseBackInOut::copyWithZone(CCZone* pZone)
{
    return copyEase<CCEaseBackInOut>(pZone, m_pInner);
}

void CCEaseBackInOut::update(float t)
{
    const float overshoot = 1.70158f * 1.525f;
    float u = t * 2.0f;
    if (u < 1.0f) {
        m_pInner->update(u * u * ((overshoot + 1.0f) * u - overshoot) / 2.0f);
    } else {
        u = u - 2.0f;
        m_pInner->update(u * u * ((overshoot + 1.0f) * u + overshoot) / 2.0f + 1.0f);
    }
}

CCFiniteTimeAction* CCEaseBackInOut::reverse()
{
    return reverseEase<CCEaseBackInOut>(m_pInner);
}

} // namespace engine
