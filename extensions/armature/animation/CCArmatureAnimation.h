#pragma once
// The player of an armature: selects a movement, starts one tween per bone on it, runs the
// movement's own clock and delivers the queued movement and frame events once per frame,
// after all interpolation is done.

#include "extensions/armature/animation/CCProcessBase.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {
class CCArray;
}

namespace engine::extension {

class CCAnimationData;
class CCArmature;
class CCBone;
class CCMovementData;

enum MovementEventType {
    MovementStart = 0,
    MovementComplete = 1,
    MovementLoopComplete = 2,
};

using SEL_MovementEventCallFunc = void (CCObject::*)(CCArmature*, MovementEventType, const char*);
using SEL_FrameEventCallFunc = void (CCObject::*)(CCBone*, const char*, int, int);

#define movementEvent_selector(_SELECTOR) (::engine::extension::SEL_MovementEventCallFunc)(&_SELECTOR)
#define frameEvent_selector(_SELECTOR) (::engine::extension::SEL_FrameEventCallFunc)(&_SELECTOR)

struct CCFrameEvent {
    CCBone* bone = nullptr;
    std::string frameEventName;
    int originFrameIndex = 0;
    int currentFrameIndex = 0;
};

struct CCMovementEvent {
    CCArmature* armature = nullptr;
    MovementEventType movementType = MovementStart;
    std::string movementID;
};

class CCArmatureAnimation : public CCProcessBase {
public:
    static CCArmatureAnimation* create(CCArmature* armature);
    CCArmatureAnimation() = default;
    ~CCArmatureAnimation() override;

    virtual bool init(CCArmature* armature);
    virtual void setAnimationScale(float scale) { setSpeedScale(scale); }
    virtual float getAnimationScale() const { return getSpeedScale(); }
    virtual void setSpeedScale(float speedScale);
    virtual float getSpeedScale() const { return m_speedScale; }
    virtual void setAnimationInterval(float) {}
    // The clock's own form stays reachable beside playing a movement by name.
    using CCProcessBase::play;
    virtual void play(const char* animationName, int durationTo = -1, int durationTween = -1, int loop = -1,
                      int tweenEasing = 10000);
    virtual void playByIndex(int index, int durationTo = -1, int durationTween = -1, int loop = -1,
                             int tweenEasing = 10000)
    {
        playWithIndex(index, durationTo, durationTween, loop, tweenEasing);
    }
    virtual void playWithIndex(int index, int durationTo = -1, int durationTween = -1, int loop = -1,
                               int tweenEasing = 10000);
    virtual void playWithNames(const std::vector<std::string>& movementNames, int durationTo = -1,
                               bool loop = true);
    virtual void playWithIndexes(const std::vector<int>& movementIndexes, int durationTo = -1, bool loop = true);
    virtual void playWithArray(CCArray* movementNames, int durationTo = -1, bool loop = true);
    virtual void playWithIndexArray(CCArray* movementIndexes, int durationTo = -1, bool loop = true);
    virtual void gotoAndPlay(int frameIndex);
    virtual void gotoAndPause(int frameIndex);
    virtual CCObject* getUserObject() const { return m_userObject; }
    virtual void setUserObject(CCObject* userObject);
    virtual CCAnimationData* getAnimationData() const { return m_animationData; }
    virtual void setAnimationData(CCAnimationData* data);

    void update(float dt) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void updateHandler() override;

    void setMovementEventCallFunc(CCObject* target, SEL_MovementEventCallFunc callFunc)
    {
        m_movementEventTarget = target;
        m_movementEventCallFunc = callFunc;
    }
    void setFrameEventCallFunc(CCObject* target, SEL_FrameEventCallFunc callFunc)
    {
        m_frameEventTarget = target;
        m_frameEventCallFunc = callFunc;
    }

    // Reported by the tweens and the movement clock; queued for the end of the frame.
    void frameEvent(CCBone* bone, const char* frameEventName, int originFrameIndex, int currentFrameIndex);
    void movementEvent(CCArmature* armature, MovementEventType type, const char* movementID);

    bool isIgnoreFrameEvent() const { return m_ignoreFrameEvent; }
    std::string getCurrentMovementID() const { return m_movementID; }
    int getMovementCount() const;
    CCMovementData* getMovementData() const { return m_movementData; }

protected:
    void updateMovementList();

    CCAnimationData* m_animationData = nullptr;  // retained
    float m_speedScale = 1.0f;
    CCMovementData* m_movementData = nullptr;
    CCArmature* m_armature = nullptr;
    std::string m_movementID;
    int m_toIndex = 0;
    CCArray* m_tweenList = nullptr;  // retained
    bool m_ignoreFrameEvent = false;
    std::deque<CCFrameEvent> m_frameEventQueue;
    std::deque<CCMovementEvent> m_movementEventQueue;
    std::vector<std::string> m_movementList;
    bool m_onMovementList = false;
    bool m_movementListLoop = false;
    unsigned int m_movementIndex = 0;
    int m_movementListDurationTo = -1;
    CCObject* m_userObject = nullptr;  // retained
    CCObject* m_movementEventTarget = nullptr;
    SEL_MovementEventCallFunc m_movementEventCallFunc = nullptr;
    CCObject* m_frameEventTarget = nullptr;
    SEL_FrameEventCallFunc m_frameEventCallFunc = nullptr;
};

// Fans one armature's movement events out to several listeners, in listener address order.
class ArmatureMovementDispatcher : public CCObject {
public:
    ArmatureMovementDispatcher() = default;

    void animationEvent(CCArmature* armature, MovementEventType type, const char* movementID);
    // A listener already present keeps its first callback.
    void addAnimationEventCallBack(CCObject* listener, SEL_MovementEventCallFunc callback);
    void removeAnimationEventCallBack(CCObject* listener, SEL_MovementEventCallFunc callback);
    size_t listenerCount() const { return m_listeners.size(); }

private:
    std::map<CCObject*, SEL_MovementEventCallFunc> m_listeners;
};

}  // namespace engine::extension
