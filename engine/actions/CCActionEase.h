#ifndef ENGINE_ACTIONS_CCACTIONEASE_H
#define ENGINE_ACTIONS_CCACTIONEASE_H

// Easing actions wrap an interval action and change its pace: the ease's own progress t is
// mapped through a curve f and the inner action is updated with f(t). Some curves leave
// [0, 1] on the way (elastic, back) or stop just short of the ends (exponential).

#include "engine/actions/CCActionInterval.h"

namespace engine {

// The plain ease passes its progress through unchanged; the classes below shape it.
class CCActionEase : public CCActionInterval {
public:
    ~CCActionEase() override;

    static CCActionEase* create(CCActionInterval* pAction);
    // The duration is the inner action's at this moment.
    bool initWithAction(CCActionInterval* pAction);

    // Tag, duration and a copy of the inner action. Every concrete ease instead makes a new
    // ease of its own class with its parameter, and the tag is not carried over.
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    void startWithTarget(CCNode* pTarget) override;
    void stop() override;
    CCFiniteTimeAction* reverse() override;
    virtual CCActionInterval* getInnerAction();

protected:
    CCActionInterval* m_pInner = nullptr;  // retained
};

// Base of the eases with a rate (an exponent).
class CCEaseRateAction : public CCActionEase {
public:
    bool initWithAction(CCActionInterval* pAction, float fRate);
    float getRate() const { return m_fRate; }
    void setRate(float rate) { m_fRate = rate; }

protected:
    float m_fRate = 0.0f;
};

// t^rate
class CCEaseIn : public CCEaseRateAction {
public:
    static CCEaseIn* create(CCActionInterval* pAction, float fRate);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

// t^(1/rate)
class CCEaseOut : public CCEaseRateAction {
public:
    static CCEaseOut* create(CCActionInterval* pAction, float fRate);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

class CCEaseInOut final : public CCEaseRateAction {
public:
    static CCEaseInOut* create(CCActionInterval* pAction, float fRate);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    [[gnu::flatten]] bool stepAndIsDone(float dt, const bool& removed) override { return stepAndIsDoneOf(this, dt, removed); }
    [[gnu::flatten]] void updateUnlessDone(float t) override { updateUnlessDoneOf(this, t); }
    CCFiniteTimeAction* reverse() override;
};

// Exponential curves; the ends are not exactly 0 and 1 (ease-in reaches 0.999).
class CCEaseExponentialIn : public CCActionEase {
public:
    static CCEaseExponentialIn* create(CCActionInterval* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

class CCEaseExponentialOut : public CCActionEase {
public:
    static CCEaseExponentialOut* create(CCActionInterval* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

class CCEaseExponentialInOut : public CCActionEase {
public:
    static CCEaseExponentialInOut* create(CCActionInterval* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

class CCEaseSineIn : public CCActionEase {
public:
    static CCEaseSineIn* create(CCActionInterval* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

class CCEaseSineOut : public CCActionEase {
public:
    static CCEaseSineOut* create(CCActionInterval* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

class CCEaseSineInOut : public CCActionEase {
public:
    static CCEaseSineInOut* create(CCActionInterval* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

// Base of the elastic eases: a decaying sine of the given period (0.3 by default).
class CCEaseElastic : public CCActionEase {
public:
    bool initWithAction(CCActionInterval* pAction, float fPeriod = 0.3f);
    float getPeriod() const { return m_fPeriod; }
    void setPeriod(float fPeriod) { m_fPeriod = fPeriod; }

protected:
    float m_fPeriod = 0.3f;
};

class CCEaseElasticIn : public CCEaseElastic {
public:
    static CCEaseElasticIn* create(CCActionInterval* pAction);
    static CCEaseElasticIn* create(CCActionInterval* pAction, float fPeriod);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

class CCEaseElasticOut : public CCEaseElastic {
public:
    static CCEaseElasticOut* create(CCActionInterval* pAction);
    static CCEaseElasticOut* create(CCActionInterval* pAction, float fPeriod);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

// A period of 0 is replaced (and kept) by 0.45 at the first update strictly inside (0, 1).
class CCEaseElasticInOut : public CCEaseElastic {
public:
    static CCEaseElasticInOut* create(CCActionInterval* pAction);
    static CCEaseElasticInOut* create(CCActionInterval* pAction, float fPeriod);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

// Base of the bounce eases.
class CCEaseBounce : public CCActionEase {
public:
    // The bouncing curve: four parabolas, each lower than the last, ending at 1.
    float bounceTime(float time);
};

class CCEaseBounceIn : public CCEaseBounce {
public:
    static CCEaseBounceIn* create(CCActionInterval* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

class CCEaseBounceOut : public CCEaseBounce {
public:
    static CCEaseBounceOut* create(CCActionInterval* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

class CCEaseBounceInOut : public CCEaseBounce {
public:
    static CCEaseBounceInOut* create(CCActionInterval* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

// Back curves overshoot by 1.70158 (in-out: 1.70158 * 1.525).
class CCEaseBackIn : public CCActionEase {
public:
    static CCEaseBackIn* create(CCActionInterval* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

class CCEaseBackOut : public CCActionEase {
public:
    static CCEaseBackOut* create(CCActionInterval* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

class CCEaseBackInOut : public CCActionEase {
public:
    static CCEaseBackInOut* create(CCActionInterval* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

} // namespace engine

#endif
