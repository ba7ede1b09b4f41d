#pragma once

// The key frames of one property of the nodes that carry one action tag, in ascending frame
// index. While playing, the timeline walks forward from the stretch it found last; jumps use a
// binary search. Either way the key frame in force is entered when it changes and then
// interpolated with the percent of its stretch covered.

#include "engine/CCObject.h"

namespace engine {
class CCArray;
class CCNode;
}

namespace studio::timeline {

class ActionTimeline;
class Frame;

class Timeline : public engine::CCObject {
public:
    static Timeline* create();

    ~Timeline() override;

    virtual bool init();
    /// Jumps to the frame (binary search), then applies it.
    virtual void gotoFrame(int frame);
    /// Moves to the frame while playing (walk from the last stretch), then applies it.
    virtual void stepToFrame(int frame);
    virtual engine::CCArray* getFrames() const { return m_frames; }
    /// Appends the frame and makes this its timeline.
    virtual void addFrame(Frame* frame);
    virtual void insertFrame(Frame* frame, int index);
    virtual void removeFrame(Frame* frame);
    virtual void setActionTag(int tag) { m_actionTag = tag; }
    virtual int getActionTag() const { return m_actionTag; }
    /// Binds the node (not retained) to the timeline and every one of its frames.
    virtual void setNode(engine::CCNode* node);
    virtual engine::CCNode* getNode() const { return m_node; }
    virtual void setActionTimeline(ActionTimeline* action) { m_actionTimeline = action; }
    virtual ActionTimeline* getActionTimeline() const { return m_actionTimeline; }
    /// A new autoreleased timeline of the same tag with a clone of every frame.
    virtual Timeline* clone();

    /// The current key frame receives the percent of its stretch that the frame covers.
    virtual void apply(int frame);
    virtual void binarySearchKeyFrame(int frame);
    virtual void updateCurrentKeyFrame(int frame);

    Frame* getCurrentKeyFrame() const { return m_currentKeyFrame; }
    int getCurrentKeyFrameIndex() const { return m_currentKeyFrameIndex; }
    int getBetweenDuration() const { return m_betweenDuration; }

protected:
    Timeline() = default;

    Frame* frameAt(unsigned int position) const;

    engine::CCArray* m_frames = nullptr;
    Frame* m_currentKeyFrame = nullptr;  // not retained
    int m_currentKeyFrameIndex = 0;
    int m_fromIndex = 0;
    int m_toIndex = 0;
    int m_betweenDuration = 0;
    int m_actionTag = 0;
    ActionTimeline* m_actionTimeline = nullptr;  // not retained
    engine::CCNode* m_node = nullptr;  // not retained
};

}  // namespace studio::timeline
