#include "engine/actions/CCActionProperty.h"

#include <cmath>

#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/actions/ccActionSupport.h"

namespace engine {

using action_support::copyObject;

namespace {

// The interval copy (tag and duration) into pCopy.
void copyInterval(CCActionInterval* pSource, CCActionInterval* pCopy)
{
    CCZone zone(pCopy);
    pSource->CCActionInterval::copyWithZone(&zone);
}

template <class T, class... Args>
T* makeAction(Args... args)
{
    T* pAction = new T();
    pAction->initWithDuration(args...);
    pAction->autorelease();
    return pAction;
}

// Truncates toward zero and saturates at 0 and 255 (NaN gives 0).
uint8_t toByte(float value)
{
    if (!(value > 0.0f)) {
        return 0;
    }
    if (value >= 255.0f) {
        return 255;
    }
    return static_cast<uint8_t>(value);
}

// Linear from `from` to `to` by t, as a byte.
uint8_t lerpByte(uint8_t from, uint8_t to, float t)
{
    const float f = from;
    return toByte(f + (static_cast<float>(to) - f) * t);
}

// Places the node at start + offset, where start first moves along by whatever moved the
// node since the last placement (so that two moves of the same node add up); remembers
// the new position as the last placement.
inline void placeFollowingOtherMoves(CCNode* pTarget, CCPoint& start, CCPoint& previous, const CCPoint& offset)
{
    const CCPoint& current = pTarget->getPosition();
    start = start + (current - previous);
    CCPoint newPos = start + offset;
    pTarget->setPosition(newPos);
    previous = newPos;
}

// Brings a turn into [-180, 180].
float shortestTurn(float diff)
{
    if (diff > 180.0f) {
        diff -= 360.0f;
    }
    if (diff < -180.0f) {
        diff += 360.0f;
    }
    return diff;
}

} // namespace

// ---------------------------------------------------------------------------------------
// CCMoveBy / CCMoveTo

CCMoveBy* CCMoveBy::create(float duration, const CCPoint& deltaPosition)
{
    return makeAction<CCMoveBy>(duration, deltaPosition);
}

bool CCMoveBy::initWithDuration(float duration, const CCPoint& deltaPosition)
{
    CCActionInterval::initWithDuration(duration);
    m_positionDelta = deltaPosition;
    return true;
}

CCObject* CCMoveBy::copyWithZone(CCZone* pZone)
{
    CCMoveBy* pCopy = copyObject<CCMoveBy>(pZone);
    copyInterval(this, pCopy);
    pCopy->initWithDuration(m_fDuration, m_positionDelta);
    return pCopy;
}

void CCMoveBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_previousPosition = m_startPosition = pTarget->getPosition();
}

CCFiniteTimeAction* CCMoveBy::reverse()
{
    return create(m_fDuration, CCPoint(-m_positionDelta.x, -m_positionDelta.y));
}

void CCMoveBy::update(float t)
{
    if (m_pTarget == nullptr) {
        return;
    }
    placeFollowingOtherMoves(m_pTarget, m_startPosition, m_previousPosition, m_positionDelta * t);
}

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position)
{
    return makeAction<CCMoveTo>(duration, position);
}

bool CCMoveTo::initWithDuration(float duration, const CCPoint& position)
{
    CCActionInterval::initWithDuration(duration);
    m_endPosition = position;
    return true;
}

CCObject* CCMoveTo::copyWithZone(CCZone* pZone)
{
    CCMoveTo* pCopy = copyObject<CCMoveTo>(pZone);
    CCZone zone(pCopy);
    CCMoveBy::copyWithZone(&zone);
    pCopy->initWithDuration(m_fDuration, m_endPosition);
    return pCopy;
}

void CCMoveTo::startWithTarget(CCNode* pTarget)
{
    CCMoveBy::startWithTarget(pTarget);
    m_positionDelta = m_endPosition - pTarget->getPosition();
}

// ---------------------------------------------------------------------------------------
// CCRotateBy / CCRotateTo

CCRotateBy* CCRotateBy::create(float duration, float fDeltaAngle)
{
    return makeAction<CCRotateBy>(duration, fDeltaAngle, fDeltaAngle);
}

CCRotateBy* CCRotateBy::create(float duration, float fDeltaAngleX, float fDeltaAngleY)
{
    return makeAction<CCRotateBy>(duration, fDeltaAngleX, fDeltaAngleY);
}

bool CCRotateBy::initWithDuration(float duration, float fDeltaAngleX, float fDeltaAngleY)
{
    CCActionInterval::initWithDuration(duration);
    m_fAngleX = fDeltaAngleX;
    m_fAngleY = fDeltaAngleY;
    return true;
}

CCObject* CCRotateBy::copyWithZone(CCZone* pZone)
{
    CCRotateBy* pCopy = copyObject<CCRotateBy>(pZone);
    copyInterval(this, pCopy);
    pCopy->initWithDuration(m_fDuration, m_fAngleX, m_fAngleY);
    return pCopy;
}

void CCRotateBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_fStartAngleX = pTarget->getRotationX();
    m_fStartAngleY = pTarget->getRotationY();
}

void CCRotateBy::update(float t)
{
    if (m_pTarget == nullptr) {
        return;
    }
    m_pTarget->setRotationX(m_fStartAngleX + m_fAngleX * t);
    m_pTarget->setRotationY(m_fStartAngleY + m_fAngleY * t);
}

CCFiniteTimeAction* CCRotateBy::reverse()
{
    return create(m_fDuration, -m_fAngleX, -m_fAngleY);
}

CCRotateTo* CCRotateTo::create(float duration, float fDeltaAngle)
{
    return makeAction<CCRotateTo>(duration, fDeltaAngle, fDeltaAngle);
}

bool CCRotateTo::initWithDuration(float duration, float fDeltaAngleX, float fDeltaAngleY)
{
    CCActionInterval::initWithDuration(duration);
    m_fDstAngleX = fDeltaAngleX;
    m_fDstAngleY = fDeltaAngleY;
    return true;
}

CCObject* CCRotateTo::copyWithZone(CCZone* pZone)
{
    CCRotateTo* pCopy = copyObject<CCRotateTo>(pZone);
    copyInterval(this, pCopy);
    pCopy->initWithDuration(m_fDuration, m_fDstAngleX, m_fDstAngleY);
    return pCopy;
}

void CCRotateTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // The start is reduced to within one turn, keeping its sign.
    m_fStartAngleX = std::fmod(pTarget->getRotationX(), 360.0f);
    m_fDiffAngleX = shortestTurn(m_fDstAngleX - m_fStartAngleX);
    m_fStartAngleY = std::fmod(pTarget->getRotationY(), 360.0f);
    m_fDiffAngleY = shortestTurn(m_fDstAngleY - m_fStartAngleY);
}

void CCRotateTo::update(float t)
{
    if (m_pTarget == nullptr) {
        return;
    }
    m_pTarget->setRotationX(m_fStartAngleX + m_fDiffAngleX * t);
    m_pTarget->setRotationY(m_fStartAngleY + m_fDiffAngleY * t);
}

// ---------------------------------------------------------------------------------------
// CCScaleTo / CCScaleBy

CCScaleTo* CCScaleTo::create(float duration, float s)
{
    return makeAction<CCScaleTo>(duration, s, s);
}

CCScaleTo* CCScaleTo::create(float duration, float sx, float sy)
{
    return makeAction<CCScaleTo>(duration, sx, sy);
}

bool CCScaleTo::initWithDuration(float duration, float sx, float sy)
{
    CCActionInterval::initWithDuration(duration);
    m_fEndScaleX = sx;
    m_fEndScaleY = sy;
    return true;
}

CCObject* CCScaleTo::copyWithZone(CCZone* pZone)
{
    CCScaleTo* pCopy = copyObject<CCScaleTo>(pZone);
    copyInterval(this, pCopy);
    pCopy->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
    return pCopy;
}

void CCScaleTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_fStartScaleX = pTarget->getScaleX();
    m_fStartScaleY = pTarget->getScaleY();
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void CCScaleTo::update(float t)
{
    if (m_pTarget == nullptr) {
        return;
    }
    m_pTarget->setScaleX(m_fStartScaleX + m_fDeltaX * t);
    m_pTarget->setScaleY(m_fStartScaleY + m_fDeltaY * t);
}

CCScaleBy* CCScaleBy::create(float duration, float s)
{
    return makeAction<CCScaleBy>(duration, s, s);
}

CCScaleBy* CCScaleBy::create(float duration, float sx, float sy)
{
    return makeAction<CCScaleBy>(duration, sx, sy);
}

CCObject* CCScaleBy::copyWithZone(CCZone* pZone)
{
    CCScaleBy* pCopy = copyObject<CCScaleBy>(pZone);
    copyInterval(this, pCopy);
    pCopy->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
    return pCopy;
}

void CCScaleBy::startWithTarget(CCNode* pTarget)
{
    CCScaleTo::startWithTarget(pTarget);
    m_fDeltaX = m_fStartScaleX * m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fStartScaleY * m_fEndScaleY - m_fStartScaleY;
}

CCFiniteTimeAction* CCScaleBy::reverse()
{
    return create(m_fDuration, 1.0f / m_fEndScaleX, 1.0f / m_fEndScaleY);
}

// ---------------------------------------------------------------------------------------
// CCSkewTo

CCSkewTo* CCSkewTo::create(float t, float sx, float sy)
{
    return makeAction<CCSkewTo>(t, sx, sy);
}

bool CCSkewTo::initWithDuration(float t, float sx, float sy)
{
    CCActionInterval::initWithDuration(t);
    m_fEndSkewX = sx;
    m_fEndSkewY = sy;
    return true;
}

CCObject* CCSkewTo::copyWithZone(CCZone* pZone)
{
    CCSkewTo* pCopy = copyObject<CCSkewTo>(pZone);
    copyInterval(this, pCopy);
    pCopy->initWithDuration(m_fDuration, m_fEndSkewX, m_fEndSkewY);
    return pCopy;
}

void CCSkewTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_fStartSkewX = std::fmod(pTarget->getSkewX(), 180.0f);
    m_fDeltaX = shortestTurn(m_fEndSkewX - m_fStartSkewX);
    m_fStartSkewY = std::fmod(pTarget->getSkewY(), 360.0f);
    m_fDeltaY = shortestTurn(m_fEndSkewY - m_fStartSkewY);
}

void CCSkewTo::update(float t)
{
    if (m_pTarget == nullptr) {
        return;
    }
    m_pTarget->setSkewX(m_fStartSkewX + m_fDeltaX * t);
    m_pTarget->setSkewY(m_fStartSkewY + m_fDeltaY * t);
}

// ---------------------------------------------------------------------------------------
// CCJumpBy / CCJumpTo

CCJumpBy* CCJumpBy::create(float duration, const CCPoint& position, float height, unsigned int jumps)
{
    return makeAction<CCJumpBy>(duration, position, height, jumps);
}

bool CCJumpBy::initWithDuration(float duration, const CCPoint& position, float height, unsigned int jumps)
{
    CCActionInterval::initWithDuration(duration);
    m_delta = position;
    m_height = height;
    m_nJumps = jumps;
    return true;
}

CCObject* CCJumpBy::copyWithZone(CCZone* pZone)
{
    CCJumpBy* pCopy = copyObject<CCJumpBy>(pZone);
    copyInterval(this, pCopy);
    pCopy->initWithDuration(m_fDuration, m_delta, m_height, m_nJumps);
    return pCopy;
}

void CCJumpBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_previousPos = m_startPosition = pTarget->getPosition();
}

void CCJumpBy::update(float t)
{
    if (m_pTarget == nullptr) {
        return;
    }
    float frac = std::fmod(t * static_cast<float>(m_nJumps), 1.0f);
    float y = m_height * 4.0f * frac * (1.0f - frac) + m_delta.y * t;
    float x = m_delta.x * t;
    placeFollowingOtherMoves(m_pTarget, m_startPosition, m_previousPos, CCPoint(x, y));
}

CCFiniteTimeAction* CCJumpBy::reverse()
{
    return create(m_fDuration, CCPoint(-m_delta.x, -m_delta.y), m_height, m_nJumps);
}

CCJumpTo* CCJumpTo::create(float duration, const CCPoint& position, float height, unsigned int jumps)
{
    CCJumpTo* pJump = new CCJumpTo();
    pJump->initWithDuration(duration, position, height, jumps);
    pJump->m_endPosition = position;
    pJump->autorelease();
    return pJump;
}

CCObject* CCJumpTo::copyWithZone(CCZone* pZone)
{
    CCJumpTo* pCopy = copyObject<CCJumpTo>(pZone);
    CCZone zone(pCopy);
    CCJumpBy::copyWithZone(&zone);
    pCopy->m_endPosition = m_endPosition;
    return pCopy;
}

void CCJumpTo::startWithTarget(CCNode* pTarget)
{
    CCJumpBy::startWithTarget(pTarget);
    m_delta = m_endPosition - m_startPosition;
}

// ---------------------------------------------------------------------------------------
// CCBlink

CCBlink* CCBlink::create(float duration, unsigned int uBlinks)
{
    return makeAction<CCBlink>(duration, uBlinks);
}

bool CCBlink::initWithDuration(float duration, unsigned int uBlinks)
{
    CCActionInterval::initWithDuration(duration);
    m_nTimes = uBlinks;
    return true;
}

CCObject* CCBlink::copyWithZone(CCZone* pZone)
{
    CCBlink* pCopy = copyObject<CCBlink>(pZone);
    copyInterval(this, pCopy);
    pCopy->initWithDuration(m_fDuration, m_nTimes);
    return pCopy;
}

void CCBlink::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_bOriginalState = pTarget->isVisible();
}

void CCBlink::stop()
{
    if (m_pTarget != nullptr) {
        m_pTarget->setVisible(m_bOriginalState);
    }
    CCActionInterval::stop();
}

void CCBlink::update(float t)
{
    if (m_pTarget == nullptr || isDone()) {
        return;
    }
    float slice = 1.0f / static_cast<float>(m_nTimes);
    float m = std::fmod(t, slice);
    m_pTarget->setVisible(m > slice / 2.0f);
}

CCFiniteTimeAction* CCBlink::reverse()
{
    return create(m_fDuration, m_nTimes);
}

// ---------------------------------------------------------------------------------------
// Fades and tint

CCRGBAProtocol* CCRGBATargetLookup::refresh(CCNode* pTarget)
{
    if (pTarget == nullptr) {
        m_pNode = nullptr;
        m_pType = nullptr;
        m_pRGBA = nullptr;
        return nullptr;
    }
    const std::type_info& type = typeid(*pTarget);
    if (pTarget != m_pNode || type != *m_pType) {
        m_pNode = pTarget;
        m_pType = &type;
        m_pRGBA = dynamic_cast<CCRGBAProtocol*>(pTarget);
    }
    return m_pRGBA;
}

CCRGBAProtocol* CCRGBATargetLookup::find(CCNode* pTarget)
{
    return pTarget == m_pNode ? m_pRGBA : refresh(pTarget);
}

CCFadeIn* CCFadeIn::create(float d)
{
    return makeAction<CCFadeIn>(d);
}

CCObject* CCFadeIn::copyWithZone(CCZone* pZone)
{
    CCFadeIn* pCopy = copyObject<CCFadeIn>(pZone);
    copyInterval(this, pCopy);
    return pCopy;
}

void CCFadeIn::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_rgba.refresh(pTarget);
}

void CCFadeIn::update(float t)
{
    if (CCRGBAProtocol* pRGBA = m_rgba.find(m_pTarget)) {
        pRGBA->setOpacity(toByte(255.0f * t));
    }
}

CCFiniteTimeAction* CCFadeIn::reverse()
{
    return CCFadeOut::create(m_fDuration);
}

CCFadeOut* CCFadeOut::create(float d)
{
    return makeAction<CCFadeOut>(d);
}

CCObject* CCFadeOut::copyWithZone(CCZone* pZone)
{
    CCFadeOut* pCopy = copyObject<CCFadeOut>(pZone);
    copyInterval(this, pCopy);
    return pCopy;
}

void CCFadeOut::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_rgba.refresh(pTarget);
}

void CCFadeOut::update(float t)
{
    if (CCRGBAProtocol* pRGBA = m_rgba.find(m_pTarget)) {
        pRGBA->setOpacity(toByte(255.0f * (1.0f - t)));
    }
}

CCFiniteTimeAction* CCFadeOut::reverse()
{
    return CCFadeIn::create(m_fDuration);
}

CCFadeTo* CCFadeTo::create(float duration, uint8_t opacity)
{
    return makeAction<CCFadeTo>(duration, opacity);
}

bool CCFadeTo::initWithDuration(float duration, uint8_t opacity)
{
    CCActionInterval::initWithDuration(duration);
    m_toOpacity = opacity;
    return true;
}

CCObject* CCFadeTo::copyWithZone(CCZone* pZone)
{
    CCFadeTo* pCopy = copyObject<CCFadeTo>(pZone);
    copyInterval(this, pCopy);
    pCopy->initWithDuration(m_fDuration, m_toOpacity);
    return pCopy;
}

void CCFadeTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    if (CCRGBAProtocol* pRGBA = m_rgba.refresh(pTarget)) {
        m_fromOpacity = pRGBA->getOpacity();
    }
}

void CCFadeTo::update(float t)
{
    if (CCRGBAProtocol* pRGBA = m_rgba.find(m_pTarget)) {
        pRGBA->setOpacity(lerpByte(m_fromOpacity, m_toOpacity, t));
    }
}

CCTintTo* CCTintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    return makeAction<CCTintTo>(duration, red, green, blue);
}

bool CCTintTo::initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    CCActionInterval::initWithDuration(duration);
    m_to = ccc3(red, green, blue);
    return true;
}

CCObject* CCTintTo::copyWithZone(CCZone* pZone)
{
    CCTintTo* pCopy = copyObject<CCTintTo>(pZone);
    copyInterval(this, pCopy);
    pCopy->initWithDuration(m_fDuration, m_to.r, m_to.g, m_to.b);
    return pCopy;
}

void CCTintTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    if (CCRGBAProtocol* pRGBA = m_rgba.refresh(pTarget)) {
        m_from = pRGBA->getColor();
    }
}

void CCTintTo::update(float t)
{
    if (CCRGBAProtocol* pRGBA = m_rgba.find(m_pTarget)) {
        pRGBA->setColor(
            ccc3(lerpByte(m_from.r, m_to.r, t), lerpByte(m_from.g, m_to.g, t), lerpByte(m_from.b, m_to.b, t)));
    }
}

} // namespace engine
