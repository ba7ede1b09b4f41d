#pragma once
// The frame clock shared by an armature's animation and its bones' tweens: elapsed seconds
// become a fractional frame position at 60 frames a second, scaled by a speed factor.

#include "engine/CCObject.h"

namespace engine::extension {

// Loop states; only the sign and the listed values matter to callers.
enum CCAnimationType {
    SingleFrame = -4,
    NoLoop = -3,
    ToLoopFront = -2,
    ToLoopBack = -1,
    LoopFront = 0,
    LoopBack = 1,
    PlayOnce = 2,
};

class CCProcessBase : public CCObject {
public:
    CCProcessBase() = default;
    ~CCProcessBase() override = default;

    void update(float dt) override;

    virtual void play(int durationTo, int durationTween, int loop, int tweenEasing);
    virtual void pause();
    virtual void resume();
    virtual void stop();
    virtual int getCurrentFrameIndex();
    virtual void gotoFrame(int frameIndex);
    virtual void updateHandler() {}

    virtual float getProcessScale() const { return m_processScale; }
    virtual void setProcessScale(float v) { m_processScale = v; }
    virtual bool isPause() const { return m_isPause; }
    virtual void setIsPause(bool v) { m_isPause = v; }
    virtual bool isComplete() const { return m_isComplete; }
    virtual void setIsComplete(bool v) { m_isComplete = v; }
    virtual bool isPlaying() const { return m_isPlaying; }
    virtual void setIsPlaying(bool v) { m_isPlaying = v; }
    virtual float getCurrentPercent() const { return m_currentPercent; }
    virtual void setCurrentPercent(float v) { m_currentPercent = v; }
    virtual int getRawDuration() const { return m_rawDuration; }
    virtual void setRawDuration(int v) { m_rawDuration = v; }
    virtual int getLoopType() const { return m_loopType; }
    virtual void setLoopType(int v) { m_loopType = v; }
    virtual int getTweenEasing() const { return m_tweenEasing; }
    virtual void setTweenEasing(int v) { m_tweenEasing = v; }

    float getCurrentFrame() const { return m_currentFrame; }
    int getNextFrameIndex() const { return m_nextFrameIndex; }
    int getDurationTween() const { return m_durationTween; }

protected:
    float m_processScale = 1.0f;
    bool m_isPause = true;
    bool m_isComplete = true;
    bool m_isPlaying = false;
    float m_currentPercent = 0.0f;
    int m_rawDuration = 0;
    int m_loopType = LoopBack;
    int m_tweenEasing = 0;
    int m_durationTween = 0;
    float m_currentFrame = 0.0f;
    int m_curFrameIndex = 0;
    int m_nextFrameIndex = 0;
    float m_animationInterval = 1.0f / 60.0f;
};

}  // namespace engine::extension
