#ifndef ENGINE_ACTIONS_CCACTION_H
#define ENGINE_ACTIONS_CCACTION_H

// An action changes a node over time or at once. The action manager starts it on a node,
// steps it once per frame with the frame's delta time, asks after each step whether it is
// done, and then stops it. An action holds no reference on its node.

#include "engine/CCObject.h"

namespace engine {

class CCNode;

// The tag of an action nobody tagged.
constexpr int kCCActionTagInvalid = -1;

class CCAction : public CCObject {
public:
    CCAction();
    ~CCAction() override;

    // Copies the tag into the zone's object, or into a new plain action without one. A copy
    // is not running: targets are not copied.
    CCObject* copyWithZone(CCZone* pZone) override;

    // Virtual operations after the object's, in table order (update comes from CCObject and
    // receives the progress; step receives the frame's delta time).
    virtual bool isDone();
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop();
    virtual void step(float dt);
    // One frame of the action manager: step(dt), then isDone() unless `removed` was set
    // during the step (the action was taken out of the manager, which then does not ask).
    // Classes whose step, update and done test are final answer it with direct calls, so
    // that a frame costs one call through the table instead of three.
    virtual bool stepAndIsDone(float dt, const bool& removed);
    // update(t) unless isDone(): what a sequence does with the part it ran last time. Classes
    // whose update and done test are final answer it with direct calls, one call instead of two.
    virtual void updateUnlessDone(float t);

    // The node the action currently drives; null while it is not running.
    CCNode* getTarget() const { return m_pTarget; }
    void setTarget(CCNode* pTarget) { m_pTarget = pTarget; }
    // The node the action was last started on; kept after stop. The action manager finds the
    // action's entry through it.
    CCNode* getOriginalTarget() const { return m_pOriginalTarget; }
    void setOriginalTarget(CCNode* pTarget) { m_pOriginalTarget = pTarget; }

    int getTag() const { return m_nTag; }
    void setTag(int nTag) { m_nTag = nTag; }

protected:
    CCNode* m_pOriginalTarget = nullptr;  // not retained
    CCNode* m_pTarget = nullptr;          // not retained
    int m_nTag = kCCActionTagInvalid;
};

// An action with a duration that may be reversed.
class CCFiniteTimeAction : public CCAction {
public:
    float getDuration() const { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }

    // A new autoreleased action that undoes this one, or null when it cannot be reversed.
    virtual CCFiniteTimeAction* reverse();

protected:
    float m_fDuration = 0.0f;
};

} // namespace engine

#endif
