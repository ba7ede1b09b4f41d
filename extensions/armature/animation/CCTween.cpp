#include "extensions/armature/animation/CCTween.h"

#include "extensions/armature/CCArmature.h"
#include "extensions/armature/CCBone.h"
#include "extensions/armature/animation/CCArmatureAnimation.h"
#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/display/CCDisplayManager.h"
#include "extensions/armature/utils/CCTransformHelp.h"
#include "extensions/armature/utils/CCTweenFunction.h"

#include <cmath>

namespace engine::extension {

CCTween* CCTween::create(CCBone* bone)
{
    auto* tween = new CCTween();
    if (tween->init(bone)) {
        tween->autorelease();
        return tween;
    }
    delete tween;
    return nullptr;
}

CCTween::~CCTween()
{
    if (m_from)
        m_from->release();
    if (m_between)
        m_between->release();
}

bool CCTween::init(CCBone* bone)
{
    if (!m_from)
        m_from = new CCFrameData();
    if (!m_between)
        m_between = new CCFrameData();
    m_bone = bone;
    m_tweenData = bone->getTweenData();
    m_tweenData->displayIndex = -1;
    m_animation = bone->getArmature() ? bone->getArmature()->getAnimation() : nullptr;
    return true;
}

void CCTween::play(CCMovementBoneData* movementBoneData, int durationTo, int durationTween, int loop,
                   int tweenEasing)
{
    // A track without key frames has nothing to move towards.
    if (movementBoneData == nullptr || movementBoneData->frameList.count() == 0)
        return;
    CCProcessBase::play(durationTo, durationTween, loop, tweenEasing);
    m_loopType = loop ? ToLoopFront : NoLoop;
    m_fromIndex = m_toIndex = m_totalDuration = m_betweenDuration = 0;

    const bool difMovement = movementBoneData != m_movementBoneData;
    m_movementBoneData = movementBoneData;
    m_rawDuration = CCArmatureLimits::saturate(movementBoneData->duration);

    CCFrameData* first = movementBoneData->getFrameData(0);
    m_tweenData->displayIndex = first->displayIndex;

    CCArmature* armature = m_bone->getArmature();
    if (armature && armature->getArmatureData() && armature->getArmatureData()->dataVersion >= 0.3f) {
        CCTransformHelp::nodeSub(*m_tweenData, *m_bone->getBoneData());
        m_tweenData->scaleX += 1.0f;
        m_tweenData->scaleY += 1.0f;
    }

    const unsigned int frameCount = movementBoneData->frameList.count();
    if (m_rawDuration == 0 || frameCount == 1) {
        m_loopType = SingleFrame;
        if (durationTo == 0)
            setBetween(first, first, true);
        else
            setBetween(m_tweenData, first, true);
        m_frameTweenEasing = Linear;
    } else {
        m_durationTween = CCArmatureLimits::saturate(double(durationTween) * movementBoneData->scale);
        if (loop && movementBoneData->delay != 0.0f) {
            setBetween(m_tweenData, tweenNodeTo(updateFrameData(1.0f - movementBoneData->delay), m_between), true);
        } else if (durationTo == 0 || !difMovement) {
            setBetween(first, first, true);
        } else {
            setBetween(m_tweenData, first, true);
        }
    }
    tweenNodeTo(0.0f, nullptr);
}

void CCTween::gotoAndPlay(int frameIndex)
{
    CCProcessBase::gotoFrame(frameIndex);
    m_totalDuration = m_betweenDuration = m_fromIndex = m_toIndex = 0;
    m_isPlaying = true;
    m_isPause = m_isComplete = false;
    m_currentPercent = float(m_curFrameIndex) / float(m_rawDuration - 1);
    m_currentFrame = float(m_nextFrameIndex) * m_currentPercent;
}

void CCTween::gotoAndPause(int frameIndex)
{
    gotoAndPlay(frameIndex);
    pause();
}

void CCTween::updateHandler()
{
    if (m_currentPercent >= 1.0f) {
        bool finish = false;
        switch (m_loopType) {
        case SingleFrame:
            m_currentPercent = 1.0f;
            m_isPlaying = false;
            break;
        case NoLoop:
            m_loopType = PlayOnce;
            if (m_durationTween < 1) {
                finish = true;
            } else {
                m_currentPercent = (m_currentPercent - 1.0f) * float(m_nextFrameIndex) / float(m_durationTween);
                if (m_currentPercent >= 1.0f) {
                    finish = true;
                } else {
                    m_nextFrameIndex = m_durationTween;
                    m_currentFrame = m_currentPercent * float(m_nextFrameIndex);
                    m_totalDuration = m_betweenDuration = m_fromIndex = m_toIndex = 0;
                }
            }
            break;
        case ToLoopFront: {
            m_loopType = LoopFront;
            m_nextFrameIndex = m_durationTween > 1 ? m_durationTween : 1;
            const float delay = m_movementBoneData ? m_movementBoneData->delay : 0.0f;
            if (delay == 0.0f) {
                m_currentPercent = m_currentFrame = 0.0f;
            } else {
                m_currentFrame = (1.0f - delay) * float(m_nextFrameIndex);
                m_currentPercent = m_currentFrame / float(m_nextFrameIndex);
            }
            m_totalDuration = m_betweenDuration = m_fromIndex = m_toIndex = 0;
            break;
        }
        case PlayOnce:
            finish = true;
            break;
        default:
            m_currentFrame = std::fmod(m_currentFrame, float(m_nextFrameIndex));
            m_totalDuration = m_betweenDuration = 0;
            break;
        }
        if (finish) {
            m_currentPercent = 1.0f;
            m_isComplete = true;
            m_isPlaying = false;
        }
    }

    float percent = m_currentPercent;
    if (percent < 1.0f && m_loopType < 0) {
        // An ease-out on the transition into the movement.
        percent = float(std::sin(double(percent) * M_PI / 2.0));
        m_currentPercent = percent;
    } else if (m_loopType >= 0) {
        percent = updateFrameData(percent);
    }
    if (m_frameTweenEasing != TweenEasingNone)
        tweenNodeTo(percent, nullptr);
}

float CCTween::updateFrameData(float currentPercent)
{
    if (currentPercent > 1.0f && m_movementBoneData->delay != 0.0f)
        currentPercent = std::fmod(currentPercent, 1.0f);

    const float playedTime = float(m_rawDuration - 1) * currentPercent;

    if (!(playedTime >= float(m_totalDuration) && playedTime < float(m_totalDuration + m_betweenDuration))) {
        CCArray& frames = m_movementBoneData->frameList;
        const int length = int(frames.count());
        CCFrameData* first = static_cast<CCFrameData*>(frames.objectAtIndex(0));
        if (playedTime < float(first->frameID)) {
            setBetween(first, first, true);
            return m_currentPercent;
        }
        CCFrameData* last = static_cast<CCFrameData*>(frames.objectAtIndex(length - 1));
        if (playedTime >= float(last->frameID)) {
            if (m_passLastFrame) {
                setBetween(last, last, true);
                return m_currentPercent;
            }
            m_passLastFrame = true;
        } else {
            m_passLastFrame = false;
        }

        CCFrameData* from = nullptr;
        CCFrameData* to = nullptr;
        do {
            m_fromIndex = m_toIndex;
            from = static_cast<CCFrameData*>(frames.objectAtIndex(m_fromIndex));
            m_totalDuration = from->frameID;
            m_toIndex = m_fromIndex + 1;
            if (m_toIndex >= length)
                m_toIndex = 0;
            to = static_cast<CCFrameData*>(frames.objectAtIndex(m_toIndex));

            if (!from->strEvent.empty() && m_animation && !m_animation->isIgnoreFrameEvent())
                m_animation->frameEvent(m_bone, from->strEvent.c_str(), from->frameID, CCArmatureLimits::saturate(playedTime));

            if (playedTime == float(from->frameID) || (m_passLastFrame && m_fromIndex == length - 1))
                break;
        } while (playedTime < float(from->frameID) || playedTime >= float(to->frameID));

        m_betweenDuration = to->frameID - from->frameID;
        m_frameTweenEasing = from->tweenEasing;
        setBetween(from, to, false);
    }

    float fraction = m_betweenDuration == 0 ? 0.0f : (playedTime - float(m_totalDuration)) / float(m_betweenDuration);
    const int type = m_frameTweenEasing != Linear ? m_frameTweenEasing : m_tweenEasing;
    if (type != Linear && type != TweenEasingNone && !m_passLastFrame)
        fraction = CCTweenFunction::tweenTo(fraction, type, m_from->easingParams, m_from->easingParamNumber);
    return fraction;
}

void CCTween::setBetween(CCFrameData* from, CCFrameData* to, bool limit)
{
    if (from->displayIndex < 0 && to->displayIndex >= 0) {
        m_from->copy(to);
        m_between->subtract(to, to, limit);
    } else if (to->displayIndex < 0 && from->displayIndex >= 0) {
        m_from->copy(from);
        m_between->subtract(to, to, limit);
    } else {
        m_from->copy(from);
        m_between->subtract(from, to, limit);
    }
    if (!from->isTween) {
        m_tweenData->copy(from);
        m_tweenData->isTween = true;
    }
    arriveKeyFrame(from);
}

CCFrameData* CCTween::tweenNodeTo(float percent, CCFrameData* node)
{
    if (node == nullptr)
        node = m_tweenData;
    if (!m_from->isTween)
        percent = 0.0f;
    node->x = m_from->x + percent * m_between->x;
    node->y = m_from->y + percent * m_between->y;
    node->scaleX = m_from->scaleX + percent * m_between->scaleX;
    node->scaleY = m_from->scaleY + percent * m_between->scaleY;
    node->skewX = m_from->skewX + percent * m_between->skewX;
    node->skewY = m_from->skewY + percent * m_between->skewY;
    m_bone->setTransformDirty(true);
    if (m_between->isUseColorInfo)
        tweenColorTo(percent, node);
    return node;
}

void CCTween::tweenColorTo(float percent, CCFrameData* node)
{
    // An easing curve may overshoot: the channels stay within their range.
    node->a = CCArmatureLimits::color(float(m_from->a) + float(m_between->a) * percent);
    node->r = CCArmatureLimits::color(float(m_from->r) + float(m_between->r) * percent);
    node->g = CCArmatureLimits::color(float(m_from->g) + float(m_between->g) * percent);
    node->b = CCArmatureLimits::color(float(m_from->b) + float(m_between->b) * percent);
    m_bone->updateColor();
}

void CCTween::arriveKeyFrame(CCFrameData* keyFrameData)
{
    if (keyFrameData == nullptr)
        return;
    CCDisplayManager* displayManager = m_bone->getDisplayManager();
    if (!displayManager->isForceChangeDisplay())
        displayManager->changeDisplayWithIndex(keyFrameData->displayIndex, false);
    m_tweenData->zOrder = keyFrameData->zOrder;
    m_bone->updateZOrder();
    m_bone->setBlendFunc(keyFrameData->blendFunc);
    CCArmature* child = m_bone->getChildArmature();
    if (child && !keyFrameData->strMovement.empty())
        child->getAnimation()->play(keyFrameData->strMovement.c_str(), -1, -1, -1, TweenEasingNone);
}

}  // namespace engine::extension
