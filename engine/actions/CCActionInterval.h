#ifndef ENGINE_ACTIONS_CCACTIONINTERVAL_H
#define ENGINE_ACTIONS_CCACTIONINTERVAL_H

// Interval actions turn the per-frame step into a progress from 0 to 1 over their duration
// and hand it to update. On them rest the actions that combine others: sequences, spawns,
// repeats, endless repeats and delays.

#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/actions/CCAction.h"

namespace engine {

class CCAnimation;
class CCArray;
class CCSpriteFrame;

class CCActionInterval : public CCFiniteTimeAction {
public:
    // A duration of 0 is stored as FLT_EPSILON, so that the progress is always defined.
    bool initWithDuration(float d);

    // Copies the tag and re-runs initWithDuration with the duration; elapsed time and
    // targets are not copied.
    CCObject* copyWithZone(CCZone* pZone) override;
    bool isDone() override;
    void startWithTarget(CCNode* pTarget) override;
    // The first step after a start ignores its delta time and reports progress 0; the step
    // in which the elapsed time reaches the duration reports exactly 1.
    void step(float dt) override;
    CCFiniteTimeAction* reverse() override;

    float getElapsed() const { return m_elapsed; }

protected:
    // The body of step before its update: advances the clock and returns the progress.
    float advanceProgress(float dt)
    {
        if (m_bFirstTick) {
            m_bFirstTick = false;
            m_elapsed = 0.0f;
        } else {
            m_elapsed += dt;
        }
        float progress = m_elapsed / std::max(m_fDuration, FLT_EPSILON);
        return std::max(0.0f, std::min(1.0f, progress));
    }
    bool elapsedDone() const { return m_elapsed >= m_fDuration; }

    // stepAndIsDone of a final class whose step and isDone are these: every call is direct.
    // The overrides that use it are flattened, so that the update is inlined too (it is
    // defined beside their copy): one call into the action per frame instead of two.
    template <class Self>
    static bool stepAndIsDoneOf(Self* self, float dt, const bool& removed)
    {
        static_assert(std::is_final<Self>::value, "a class below could replace its update");
        static_assert(std::is_same<decltype(&Self::step), void (CCActionInterval::*)(float)>::value,
                      "the class must step as an interval action does");
        static_assert(std::is_same<decltype(&Self::isDone), bool (CCActionInterval::*)()>::value,
                      "the class must end as an interval action does");
        self->update(self->advanceProgress(dt));
        return !removed && self->elapsedDone();
    }
    // updateUnlessDone of the same classes.
    template <class Self>
    static void updateUnlessDoneOf(Self* self, float t)
    {
        static_assert(std::is_final<Self>::value, "a class below could replace its update");
        static_assert(std::is_same<decltype(&Self::isDone), bool (CCActionInterval::*)()>::value,
                      "the class must end as an interval action does");
        if (!self->elapsedDone()) {
            self->update(t);
        }
    }

    float m_elapsed = 0.0f;
    bool m_bFirstTick = true;
};

// Runs two actions one after the other; longer lists fold from the left, ((a, b), c).
class CCSequence final : public CCActionInterval {
public:
    ~CCSequence() override;

    static CCSequence* createWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo);
    // A list that ends at its first null element: null when that is the first; a single
    // action is paired with an ExtraAction. Call as create(a, b, c) or create(a, b, c, nullptr).
    template <class... Rest>
    static CCSequence* create(CCFiniteTimeAction* pAction1, Rest... rest)
    {
        CCFiniteTimeAction* actions[] = {pAction1, rest...};
        return createWithList(actions, sizeof(actions) / sizeof(actions[0]));
    }
    static CCSequence* createWithList(CCFiniteTimeAction* const* actions, size_t n);
    // The actions in index order; null for an empty array.
    static CCSequence* create(CCArray* arrayOfActions);

    bool initWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo);

    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    [[gnu::flatten]] bool stepAndIsDone(float dt, const bool& removed) override { return stepAndIsDoneOf(this, dt, removed); }
    [[gnu::flatten]] void updateUnlessDone(float t) override { updateUnlessDoneOf(this, t); }
    void startWithTarget(CCNode* pTarget) override;
    void stop() override;
    CCFiniteTimeAction* reverse() override;

protected:
    CCFiniteTimeAction* m_pActions[2] = {nullptr, nullptr};  // retained
    float m_split = 0.0f;  // the first action's share of the duration
    int m_last = -1;       // the action that ran in the previous update; -1 before the first
};

// Runs an action a number of times; an instant action has its effect that many times, in
// the step that reports progress 1.
class CCRepeat : public CCActionInterval {
public:
    ~CCRepeat() override;

    static CCRepeat* create(CCFiniteTimeAction* pAction, unsigned int times);
    bool initWithAction(CCFiniteTimeAction* pAction, unsigned int times);

    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    bool isDone() override;
    void startWithTarget(CCNode* pTarget) override;
    void stop() override;
    CCFiniteTimeAction* reverse() override;

    CCFiniteTimeAction* getInnerAction() const { return m_pInnerAction; }

protected:
    unsigned int m_uTimes = 0;
    unsigned int m_uTotal = 0;  // completed runs
    float m_fNextDt = 0.0f;     // the progress at which the current run ends
    bool m_bActionInstant = false;
    CCFiniteTimeAction* m_pInnerAction = nullptr;  // retained
};

// Runs an interval action endlessly; never done.
class CCRepeatForever final : public CCActionInterval {
public:
    ~CCRepeatForever() override;

    static CCRepeatForever* create(CCActionInterval* pAction);
    bool initWithAction(CCActionInterval* pAction);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    // Restarts the inner action within the same step when it is done, carrying the time it
    // overshot into the new run.
    void step(float dt) override;
    bool isDone() override { return false; }
    // Defined beside step, so that the frame's one call into the repeat runs it inline.
    bool stepAndIsDone(float dt, const bool& removed) override;
    CCFiniteTimeAction* reverse() override;

    CCActionInterval* getInnerAction() const { return m_pInnerAction; }

protected:
    CCActionInterval* m_pInnerAction = nullptr;  // retained
};

// Runs two actions at the same time; the shorter one is padded with a delay.
class CCSpawn : public CCActionInterval {
public:
    ~CCSpawn() override;

    static CCSpawn* createWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2);
    template <class... Rest>
    static CCSpawn* create(CCFiniteTimeAction* pAction1, Rest... rest)
    {
        CCFiniteTimeAction* actions[] = {pAction1, rest...};
        return createWithList(actions, sizeof(actions) / sizeof(actions[0]));
    }
    static CCSpawn* createWithList(CCFiniteTimeAction* const* actions, size_t n);
    static CCSpawn* create(CCArray* arrayOfActions);

    bool initWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2);

    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    void startWithTarget(CCNode* pTarget) override;
    void stop() override;
    CCFiniteTimeAction* reverse() override;

protected:
    CCFiniteTimeAction* m_pOne = nullptr;  // retained
    CCFiniteTimeAction* m_pTwo = nullptr;  // retained
    // An instant member has its effect once per run, not at every update of the spawn.
    bool m_bOneInstant = false;
    bool m_bTwoInstant = false;
    bool m_bOneFired = false;
    bool m_bTwoFired = false;
};

// Does nothing for its duration.
class CCDelayTime : public CCActionInterval {
public:
    static CCDelayTime* create(float d);

    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

// Plays a sprite-frame animation on a sprite (the target must be a sprite): each frame is
// shown when the progress reaches the share of delay units before it, loop after loop.
class CCAnimate : public CCActionInterval {
public:
    ~CCAnimate() override;

    static CCAnimate* create(CCAnimation* pAnimation);
    bool initWithAnimation(CCAnimation* pAnimation);

    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    void startWithTarget(CCNode* pTarget) override;
    void stop() override;
    CCFiniteTimeAction* reverse() override;

    // Added after the interval operations. The setter retains the new animation and
    // releases the old one.
    virtual CCAnimation* getAnimation() { return m_pAnimation; }
    virtual void setAnimation(CCAnimation* pAnimation);

protected:
    CCAnimation* m_pAnimation = nullptr;  // retained
    std::vector<float> m_splitTimes;      // per frame, the progress at which it shows
    unsigned int m_nNextFrame = 0;
    CCSpriteFrame* m_pOrigFrame = nullptr;  // retained
    unsigned int m_uExecutedLoops = 0;
};

// An empty action of duration 0 that pads one-element lists.
class ExtraAction : public CCFiniteTimeAction {
public:
    static ExtraAction* create();

    // A fresh ExtraAction; the tag is not carried.
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    void step(float dt) override;
    CCFiniteTimeAction* reverse() override;
};

} // namespace engine

#endif
