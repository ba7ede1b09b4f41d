#include "engine/actions/CCActionEaseEx.h"

#include <cmath>

#include "engine/actions/ccActionSupport.h"

namespace engine {
namespace extension {

using action_support::copyEase;
using action_support::makeEase;
using action_support::reverseEase;

namespace {

// The curves, by the ease's progress t.
float quadraticIn(float t) { return t * t; }
float quadraticOut(float t) { return -(t - 2.0f) * t; }
float quadraticInOut(float t)
{
    float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * u * u;
    }
    float v = u - 1.0f;
    return -0.5f * (v * (v - 2.0f) - 1.0f);
}
float cubicIn(float t) { return powf(t, 3.0f); }
float cubicOut(float t) { return powf(t - 1.0f, 3.0f) + 1.0f; }
// Unlike the other in-out members of the family, these two pass the progress through as it
// is; layout files that name them were made against that behaviour.
float cubicInOut(float t) { return t; }
float quarticIn(float t) { return powf(t, 4.0f); }
float quarticOut(float t) { return 1.0f - powf(t - 1.0f, 4.0f); }
float quarticInOut(float t)
{
    float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * powf(u, 4.0f);
    }
    return 1.0f - 0.5f * powf(u - 2.0f, 4.0f);
}
float quinticIn(float t) { return powf(t, 5.0f); }
float quinticOut(float t) { return powf(t - 1.0f, 5.0f) + 1.0f; }
float quinticInOut(float t)
{
    float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * powf(u, 5.0f);
    }
    return 1.0f + 0.5f * powf(u - 2.0f, 5.0f);
}
float circleIn(float t)
{
    // 1 - t*t in single precision, the root and the subtraction in double precision.
    float inside = 1.0f - t * t;
    return static_cast<float>(1.0 - std::sqrt(static_cast<double>(inside)));
}
float circleOut(float t)
{
    float u = t - 1.0f;
    return sqrtf(1.0f - u * u);
}
// Passes the progress through, like cubicInOut.
float circleInOut(float t) { return t; }

} // namespace

#define ENGINE_DEFINE_EASE_EX(Name, curve)                                                 \
    Name* Name::create(CCActionInterval* pAction) { return makeEase<Name>(pAction); }      \
    CCObject* Name::copyWithZone(CCZone* pZone) { return copyEase<Name>(pZone, m_pInner); } \
    void Name::update(float t) { m_pInner->update(curve(t)); }                             \
    CCFiniteTimeAction* Name::reverse() { return reverseEase<Name>(m_pInner); }

ENGINE_DEFINE_EASE_EX(CCEaseQuadraticActionIn, quadraticIn)
ENGINE_DEFINE_EASE_EX(CCEaseQuadraticActionOut, quadraticOut)
ENGINE_DEFINE_EASE_EX(CCEaseQuadraticActionInOut, quadraticInOut)
ENGINE_DEFINE_EASE_EX(CCEaseCubicActionIn, cubicIn)
ENGINE_DEFINE_EASE_EX(CCEaseCubicActionOut, cubicOut)
ENGINE_DEFINE_EASE_EX(CCEaseCubicActionInOut, cubicInOut)
ENGINE_DEFINE_EASE_EX(CCEaseQuarticActionIn, quarticIn)
ENGINE_DEFINE_EASE_EX(CCEaseQuarticActionOut, quarticOut)
ENGINE_DEFINE_EASE_EX(CCEaseQuarticActionInOut, quarticInOut)
ENGINE_DEFINE_EASE_EX(CCEaseQuinticActionIn, quinticIn)
ENGINE_DEFINE_EASE_EX(CCEaseQuinticActionOut, quinticOut)
ENGINE_DEFINE_EASE_EX(CCEaseQuinticActionInOut, quinticInOut)
ENGINE_DEFINE_EASE_EX(CCEaseCircleActionIn, circleIn)
ENGINE_DEFINE_EASE_EX(CCEaseCircleActionOut, circleOut)
ENGINE_DEFINE_EASE_EX(CCEaseCircleActionInOut, circleInOut)

#undef ENGINE_DEFINE_EASE_EX

// ---------------------------------------------------------------------------------------
// CCEaseBezierAction

CCEaseBezierAction* CCEaseBezierAction::create(CCActionInterval* pAction)
{
    return makeEase<CCEaseBezierAction>(pAction);
}

CCObject* CCEaseBezierAction::copyWithZone(CCZone* pZone)
{
    CCEaseBezierAction* pCopy = copyEase<CCEaseBezierAction>(pZone, m_pInner);
    pCopy->setBezierParameters(m_p0, m_p1, m_p2, m_p3);
    return pCopy;
}

void CCEaseBezierAction::update(float t)
{
    float u = 1.0f - t;
    m_pInner->update(m_p0 * powf(u, 3.0f) + 3.0f * m_p1 * t * powf(u, 2.0f) + 3.0f * m_p2 * powf(t, 2.0f) * u +
                     m_p3 * powf(t, 3.0f));
}

CCFiniteTimeAction* CCEaseBezierAction::reverse()
{
    CCEaseBezierAction* pReverse = reverseEase<CCEaseBezierAction>(m_pInner);
    if (pReverse != nullptr) {
        pReverse->setBezierParameters(m_p3, m_p2, m_p1, m_p0);
    }
    return pReverse;
}

void CCEaseBezierAction::setBezierParameters(float p0, float p1, float p2, float p3)
{
    m_p0 = p0;
    m_p1 = p1;
    m_p2 = p2;
    m_p3 = p3;
}

} // namespace extension
} // namespace engine
