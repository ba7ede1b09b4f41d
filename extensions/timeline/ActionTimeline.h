#pragma once

// The action that plays a node file's animation on a node tree: a frame counter driven by
// elapsed time (60 frames a second, scaled by the time speed) and the timelines it moves to
// the current frame. Starting it on a node binds every timeline to the nodes of the tree that
// carry its action tag. It never reports done; it stays on its node until removed.

#include "engine/actions/CCAction.h"

#include <map>

namespace engine {
class CCArray;
class CCNode;
}

namespace studio::timeline {

class Frame;
class Timeline;

/// A member operation receiving a frame that an event frame hands on.
typedef void (engine::CCObject::*SEL_FrameEventCallFunc)(Frame*);

class ActionTimeline : public engine::CCAction {
public:
    static ActionTimeline* create();

    ~ActionTimeline() override;

    bool isDone() override { return false; }
    void startWithTarget(engine::CCNode* target) override;
    void step(float dt) override;

    virtual bool init();
    virtual void gotoFrameAndPlay(int startIndex);
    virtual void gotoFrameAndPlay(int startIndex, bool loop);
    virtual void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    virtual void gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop);
    virtual void gotoFrameAndPause(int startIndex);
    virtual void pause() { m_playing = false; }
    virtual void resume() { m_playing = true; }
    virtual bool isPlaying() const { return m_playing; }
    virtual void setTimeSpeed(float speed) { m_timeSpeed = speed; }
    virtual float getTimeSpeed() const { return m_timeSpeed; }
    virtual void setDuration(int duration) { m_duration = duration; }
    virtual int getDuration() const { return m_duration; }
    virtual int getStartFrame() const { return m_startFrame; }
    virtual int getEndFrame() const { return m_endFrame; }
    /// Moves the playhead inside [start frame, end frame]; a frame outside changes nothing.
    virtual void setCurrentFrame(int frameIndex);
    virtual int getCurrentFrame() const { return m_currentFrame; }
    /// Adds the timeline under its tag; a timeline already added stays once.
    virtual void addTimeline(Timeline* timeline);
    virtual void removeTimeline(Timeline* timeline);
    /// A new autoreleased action with the duration, the speed and a clone of every timeline
    /// (tag by tag in ascending order). Nothing of the playing state is copied.
    virtual ActionTimeline* clone();
    virtual ActionTimeline* reverse() { return nullptr; }
    virtual engine::CCObject* getAttachedObject() const { return m_attachedObject; }
    /// Retains the new object and releases the old one.
    virtual void setAttachedObject(engine::CCObject* object);
    virtual void gotoFrame(int frameIndex);
    virtual void stepToFrame(int frameIndex);

    /// The listener of event frames: the target (not retained) and its member operation.
    void setFrameEventCallFunc(engine::CCObject* target, SEL_FrameEventCallFunc callFunc);
    void clearFrameEventCallFunc();
    /// Hands the frame to the listener, when one is set.
    void emitFrameEvent(Frame* frame);

    engine::CCArray* getTimelines() const { return m_timelineList; }
    double getTime() const { return m_time; }
    float getFrameInterval() const { return m_frameInterval; }

protected:
    ActionTimeline() = default;

    /// Gives the node to every timeline of its tag, then does the same for its children.
    void bindNodes(engine::CCNode* node);

    std::map<int, engine::CCArray*> m_timelineMap;  // arrays owned
    engine::CCArray* m_timelineList = nullptr;
    int m_duration = 0;
    double m_time = 0;
    float m_timeSpeed = 1.0f;
    float m_frameInterval = 1.0f / 60.0f;
    bool m_playing = false;
    int m_currentFrame = 0;
    int m_startFrame = 0;
    int m_endFrame = 0;
    bool m_loop = false;
    engine::CCObject* m_frameEventTarget = nullptr;  // not retained
    SEL_FrameEventCallFunc m_frameEventCallFunc = nullptr;
    engine::CCObject* m_attachedObject = nullptr;
};

}  // namespace studio::timeline
