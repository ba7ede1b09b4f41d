#pragma once

// One key frame of a timeline: at its frame index it sets one property of the timeline's node
// (onEnter) and, between it and the next key frame, interpolates towards the next value
// (apply, with the percent of the stretch covered). A frame that has no node touches nothing.

#include "engine/CCObject.h"

namespace engine {
class CCNode;
}

namespace studio::timeline {

class Timeline;

class Frame : public engine::CCObject {
public:
    virtual void setFrameIndex(int frameIndex) { m_frameIndex = frameIndex; }
    virtual int getFrameIndex() const { return m_frameIndex; }
    virtual void setTimeline(Timeline* timeline) { m_timeline = timeline; }
    virtual Timeline* getTimeline() const { return m_timeline; }
    virtual void setNode(engine::CCNode* node) { m_node = node; }
    virtual engine::CCNode* getNode() const { return m_node; }
    virtual void setTween(bool tween) { m_tween = tween; }
    virtual bool isTween() const { return m_tween; }
    /// Sets the node to this key frame's value and records the differences to the next one.
    virtual void onEnter(Frame* nextFrame) = 0;
    /// Interpolates the node's value; percent runs from 0 at this key frame towards 1.
    virtual void apply(float percent) { (void)percent; }
    /// A new autoreleased frame of the same kind with the value, index and tween flag; no node,
    /// no timeline, no differences.
    virtual Frame* clone() = 0;
    /// Hands the frame to the frame-event listener of its timeline's action, if any.
    virtual void emitEvent();

protected:
    Frame() = default;
    /// Copies what every clone shares (frame index and tween flag) into the clone.
    void cloneProperty(Frame* source);

    int m_frameIndex = 0;
    bool m_tween = true;
    Timeline* m_timeline = nullptr;  // not retained
    engine::CCNode* m_node = nullptr;  // not retained
};

}  // namespace studio::timeline
