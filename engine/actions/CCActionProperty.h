#ifndef ENGINE_ACTIONS_CCACTIONPROPERTY_H
#define ENGINE_ACTIONS_CCACTIONPROPERTY_H

// Interval actions that change one property of their node over their duration: position
// (move, jump), rotation, scale, skew, visibility (blink), opacity (fades) and colour (tint).
// Each reads what it needs from the node at every start and sets the property at every
// update; progress values beyond [0, 1] (from an overshooting ease) are accepted. Nothing
// happens while the action has no target.

#include "engine/CCGeometry.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/ccTypes.h"

#include <typeinfo>

namespace engine {

class CCRGBAProtocol;

// The colour interface of an action's target. The run-time type test is too slow to repeat at
// every frame, or at every start of a repeated action: the answer is kept for the node and its
// type, and asked again only when either differs (a node at the same address after the first
// died may be of another class).
class CCRGBATargetLookup {
public:
    CCRGBAProtocol* find(CCNode* pTarget);
    // At a start: the type is checked too.
    CCRGBAProtocol* refresh(CCNode* pTarget);

private:
    CCNode* m_pNode = nullptr;
    const std::type_info* m_pType = nullptr;  // set whenever m_pNode is
    CCRGBAProtocol* m_pRGBA = nullptr;
};

// Moves by a delta. Moves adjust to changes made by others: whatever moved the node since
// the last update is added to the start position, so two moves of the same node add up.
class CCMoveBy : public CCActionInterval {
public:
    static CCMoveBy* create(float duration, const CCPoint& deltaPosition);
    using CCActionInterval::initWithDuration;
    bool initWithDuration(float duration, const CCPoint& deltaPosition);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    CCFiniteTimeAction* reverse() override;
    // Final, with the step and the done test, so that the frame below calls them directly
    // (flattened: the update is inlined into it); the move-to moves through them too.
    void update(float t) final;
    void step(float dt) final { update(advanceProgress(dt)); }
    bool isDone() final { return elapsedDone(); }
    [[gnu::flatten]] bool stepAndIsDone(float dt, const bool& removed) final
    {
        update(advanceProgress(dt));
        return !removed && elapsedDone();
    }
    [[gnu::flatten]] void updateUnlessDone(float t) final
    {
        if (!elapsedDone()) {
            update(t);
        }
    }

protected:
    CCPoint m_positionDelta;
    CCPoint m_startPosition;
    CCPoint m_previousPosition;
};

// Moves to a position; the delta is taken again at every start.
class CCMoveTo final : public CCMoveBy {
public:
    static CCMoveTo* create(float duration, const CCPoint& position);
    using CCMoveBy::initWithDuration;
    bool initWithDuration(float duration, const CCPoint& position);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;

protected:
    CCPoint m_endPosition;
};

class CCRotateBy : public CCActionInterval {
public:
    static CCRotateBy* create(float duration, float fDeltaAngle);
    static CCRotateBy* create(float duration, float fDeltaAngleX, float fDeltaAngleY);
    using CCActionInterval::initWithDuration;
    bool initWithDuration(float duration, float fDeltaAngleX, float fDeltaAngleY);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;

protected:
    float m_fAngleX = 0.0f;
    float m_fStartAngleX = 0.0f;
    float m_fAngleY = 0.0f;
    float m_fStartAngleY = 0.0f;
};

// Turns to an angle the shortest way (350 to 10 turns +20). Not reversible.
class CCRotateTo : public CCActionInterval {
public:
    static CCRotateTo* create(float duration, float fDeltaAngle);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float t) override;
    using CCActionInterval::initWithDuration;
    virtual bool initWithDuration(float duration, float fDeltaAngleX, float fDeltaAngleY);

protected:
    float m_fDstAngleX = 0.0f;
    float m_fStartAngleX = 0.0f;
    float m_fDiffAngleX = 0.0f;
    float m_fDstAngleY = 0.0f;
    float m_fStartAngleY = 0.0f;
    float m_fDiffAngleY = 0.0f;
};

// Scales to the given factors. Not reversible.
class CCScaleTo : public CCActionInterval {
public:
    static CCScaleTo* create(float duration, float s);
    static CCScaleTo* create(float duration, float sx, float sy);
    using CCActionInterval::initWithDuration;
    bool initWithDuration(float duration, float sx, float sy);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float t) override;

protected:
    float m_fStartScaleX = 1.0f;
    float m_fStartScaleY = 1.0f;
    float m_fEndScaleX = 1.0f;
    float m_fEndScaleY = 1.0f;
    float m_fDeltaX = 0.0f;
    float m_fDeltaY = 0.0f;
};

// Multiplies the scales by the given factors (held in the end scales).
class CCScaleBy : public CCScaleTo {
public:
    static CCScaleBy* create(float duration, float s);
    static CCScaleBy* create(float duration, float sx, float sy);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    CCFiniteTimeAction* reverse() override;
};

// Skews to the given angles the shortest way; the start skew x is reduced modulo 180, the
// start skew y modulo 360. Not reversible.
class CCSkewTo : public CCActionInterval {
public:
    static CCSkewTo* create(float t, float sx, float sy);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float t) override;
    using CCActionInterval::initWithDuration;
    virtual bool initWithDuration(float t, float sx, float sy);

protected:
    float m_fStartSkewX = 0.0f;
    float m_fStartSkewY = 0.0f;
    float m_fEndSkewX = 0.0f;
    float m_fEndSkewY = 0.0f;
    float m_fDeltaX = 0.0f;
    float m_fDeltaY = 0.0f;
};

// Moves by a delta in a number of parabolic hops, each peaking `height` above the straight
// line; with no jumps it is a straight move. Adjusts to other moves like CCMoveBy.
class CCJumpBy : public CCActionInterval {
public:
    static CCJumpBy* create(float duration, const CCPoint& position, float height, unsigned int jumps);
    using CCActionInterval::initWithDuration;
    bool initWithDuration(float duration, const CCPoint& position, float height, unsigned int jumps);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;

protected:
    CCPoint m_startPosition;
    CCPoint m_delta;
    float m_height = 0.0f;
    unsigned int m_nJumps = 0;
    CCPoint m_previousPos;
};

// Jumps to a position; the delta is taken again at every start.
class CCJumpTo : public CCJumpBy {
public:
    static CCJumpTo* create(float duration, const CCPoint& position, float height, unsigned int jumps);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;

protected:
    CCPoint m_endPosition;
};

// Toggles the visibility a number of times: visible in the second half of each slice.
// The stop restores the visibility found at start.
class CCBlink : public CCActionInterval {
public:
    static CCBlink* create(float duration, unsigned int uBlinks);
    using CCActionInterval::initWithDuration;
    bool initWithDuration(float duration, unsigned int uBlinks);

    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    void startWithTarget(CCNode* pTarget) override;
    void stop() override;
    CCFiniteTimeAction* reverse() override;

protected:
    unsigned int m_nTimes = 0;
    bool m_bOriginalState = true;
};

// Fades and tints act on nodes with a colour and an opacity and do nothing on others. Their
// values are clamped to 0..255, so an overshooting ease saturates instead of wrapping.

class CCFadeIn final : public CCActionInterval {
public:
    static CCFadeIn* create(float d);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float t) override;
    [[gnu::flatten]] bool stepAndIsDone(float dt, const bool& removed) override { return stepAndIsDoneOf(this, dt, removed); }
    [[gnu::flatten]] void updateUnlessDone(float t) override { updateUnlessDoneOf(this, t); }
    CCFiniteTimeAction* reverse() override;

protected:
    CCRGBATargetLookup m_rgba;
};

class CCFadeOut final : public CCActionInterval {
public:
    static CCFadeOut* create(float d);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float t) override;
    [[gnu::flatten]] bool stepAndIsDone(float dt, const bool& removed) override { return stepAndIsDoneOf(this, dt, removed); }
    [[gnu::flatten]] void updateUnlessDone(float t) override { updateUnlessDoneOf(this, t); }
    CCFiniteTimeAction* reverse() override;

protected:
    CCRGBATargetLookup m_rgba;
};

// Fades from the opacity found at start to the given one. Not reversible.
class CCFadeTo final : public CCActionInterval {
public:
    static CCFadeTo* create(float duration, uint8_t opacity);
    using CCActionInterval::initWithDuration;
    bool initWithDuration(float duration, uint8_t opacity);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float t) override;
    [[gnu::flatten]] bool stepAndIsDone(float dt, const bool& removed) override { return stepAndIsDoneOf(this, dt, removed); }
    [[gnu::flatten]] void updateUnlessDone(float t) override { updateUnlessDoneOf(this, t); }

protected:
    uint8_t m_toOpacity = 0;
    uint8_t m_fromOpacity = 0;
    CCRGBATargetLookup m_rgba;
};

// Tints from the colour found at start to the given one. Not reversible.
class CCTintTo : public CCActionInterval {
public:
    static CCTintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    using CCActionInterval::initWithDuration;
    bool initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float t) override;

protected:
    ccColor3B m_to{0, 0, 0};
    ccColor3B m_from{0, 0, 0};
    CCRGBATargetLookup m_rgba;
};

} // namespace engine

#endif
