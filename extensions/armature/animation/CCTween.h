#pragma once
// One bone's interpolator: finds the two key frames around the play head of the bone's track,
// interpolates transform and colour between them, applies key-frame changes (display, z
// order, blend, nested movement) and reports frame events to the animation.

#include "extensions/armature/animation/CCProcessBase.h"

namespace engine::extension {

class CCArmatureAnimation;
class CCBone;
class CCFrameData;
class CCMovementBoneData;

class CCTween : public CCProcessBase {
public:
    static CCTween* create(CCBone* bone);
    CCTween() = default;
    ~CCTween() override;

    virtual bool init(CCBone* bone);
    virtual void play(CCMovementBoneData* movementBoneData, int durationTo, int durationTween, int loop,
                      int tweenEasing);
    using CCProcessBase::play;
    virtual void gotoAndPlay(int frameIndex);
    virtual void gotoAndPause(int frameIndex);
    virtual float updateFrameData(float currentPercent);
    virtual void setBetween(CCFrameData* from, CCFrameData* to, bool limit);
    virtual CCFrameData* tweenNodeTo(float percent, CCFrameData* node);
    virtual void tweenColorTo(float percent, CCFrameData* node);
    virtual void arriveKeyFrame(CCFrameData* keyFrameData);
    virtual CCMovementBoneData* getMovementBoneData() const { return m_movementBoneData; }
    virtual void setMovementBoneData(CCMovementBoneData* data) { m_movementBoneData = data; }

    void updateHandler() override;

    void setAnimation(CCArmatureAnimation* animation) { m_animation = animation; }
    CCArmatureAnimation* getAnimation() const { return m_animation; }

protected:
    CCMovementBoneData* m_movementBoneData = nullptr;  // not retained
    CCFrameData* m_tweenData = nullptr;                // the bone's
    CCFrameData* m_from = nullptr;                     // owned
    CCFrameData* m_between = nullptr;                  // owned
    CCBone* m_bone = nullptr;
    int m_frameTweenEasing = 0;
    int m_betweenDuration = 0;
    int m_totalDuration = 0;
    int m_fromIndex = 0;
    int m_toIndex = 0;
    CCArmatureAnimation* m_animation = nullptr;
    bool m_passLastFrame = false;
};

}  // namespace engine::extension
