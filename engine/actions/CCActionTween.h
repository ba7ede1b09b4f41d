#ifndef ENGINE_ACTIONS_CCACTIONTWEEN_H
#define ENGINE_ACTIONS_CCACTIONTWEEN_H

// Drives any named float property of a node that implements CCActionTweenDelegate from one
// value to another.

#include <string>

#include "engine/actions/CCActionInterval.h"

namespace engine {

class CCActionTweenDelegate {
public:
    virtual ~CCActionTweenDelegate() = default;
    virtual void updateTweenAction(float value, const char* key) = 0;
};

class CCActionTween : public CCActionInterval {
public:
    static CCActionTween* create(float aDuration, const char* key, float from, float to);
    using CCActionInterval::initWithDuration;
    bool initWithDuration(float aDuration, const char* key, float from, float to);

    // The copy carries the key and both values.
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    // Passes to - delta * (1 - t), so the last update passes exactly the to value.
    void update(float dt) override;
    CCFiniteTimeAction* reverse() override;

protected:
    std::string m_strKey;
    float m_fFrom = 0.0f;
    float m_fTo = 0.0f;
    float m_fDelta = 0.0f;
};

} // namespace engine

#endif
