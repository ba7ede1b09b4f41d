#include "extensions/armature/animation/CCProcessBase.h"

#include "extensions/armature/datas/CCDatas.h"

#include <cmath>

namespace engine::extension {

void CCProcessBase::update(float dt)
{
    if (m_isComplete || m_isPause)
        return;
    // A frame longer than a second is dropped rather than jumping the pose.
    if (m_rawDuration < 1 || dt > 1.0f)
        return;
    if (m_nextFrameIndex < 1) {
        m_currentPercent = 1.0f;
        m_currentFrame = 0.0f;
    } else {
        m_currentFrame += m_processScale * (dt / m_animationInterval);
        // The percent is taken before the wrap, so it can pass 1 and tell the handler.
        m_currentPercent = m_currentFrame / float(m_nextFrameIndex);
        m_currentFrame = std::fmod(m_currentFrame, float(m_nextFrameIndex));
    }
    updateHandler();
}

void CCProcessBase::play(int durationTo, int durationTween, int loop, int tweenEasing)
{
    (void)durationTween;
    (void)loop;
    m_isComplete = false;
    m_isPause = false;
    m_isPlaying = true;
    m_currentFrame = 0.0f;
    m_nextFrameIndex = durationTo;
    m_tweenEasing = tweenEasing;
}

void CCProcessBase::pause()
{
    m_isPause = true;
    m_isPlaying = false;
}

void CCProcessBase::resume()
{
    m_isPause = false;
    m_isPlaying = true;
}

void CCProcessBase::stop()
{
    m_isComplete = true;
    m_isPlaying = false;
}

int CCProcessBase::getCurrentFrameIndex()
{
    m_curFrameIndex = CCArmatureLimits::saturate(double(m_currentPercent) * (double(m_rawDuration) - 1.0));
    return m_curFrameIndex;
}

void CCProcessBase::gotoFrame(int frameIndex)
{
    if (m_loopType == NoLoop)
        m_loopType = PlayOnce;
    else if (m_loopType == ToLoopFront)
        m_loopType = LoopFront;
    m_curFrameIndex = frameIndex;
    m_nextFrameIndex = m_durationTween;
}

}  // namespace engine::extension
