#include "platform/ss5player/SS5AnimationClock.h"

#include <algorithm>

namespace ss {

void AnimationClock::start(const ProjectAnimation* animation, int loops, int startFrame, std::vector<ClockEvent>& out)
{
    m_animation = nullptr;
    m_finished = false;
    m_loopsDone = 0;
    m_time = 0.0;
    if (!animation || animation->frameCount < 1) return;
    // A copy: the project may be unloaded while the player still runs.
    m_copy = *animation;
    m_animation = &m_copy;
    m_loops = std::max(loops, 0);
    enter(std::clamp(startFrame, 0, m_copy.frameCount - 1), out);
}

void AnimationClock::enter(int frame, std::vector<ClockEvent>& out)
{
    m_frame = frame;
    for (const UserDataEntry& entry : m_animation->userData)
        if (entry.frame == frame) out.push_back({ClockEvent::kUserData, frame, entry.text});
}

void AnimationClock::advance(float seconds, std::vector<ClockEvent>& out)
{
    if (!m_animation || m_paused || m_finished || seconds <= 0.0f) return;
    const double frameTime = 1.0 / m_animation->fps;
    m_time += seconds;
    // A little slack, so that steps of exactly one frame time do not drift below it.
    while (m_time + 1e-6 >= frameTime) {
        m_time -= frameTime;
        int next = m_frame + 1;
        if (next >= m_animation->frameCount) {
            ++m_loopsDone;
            if (m_loops > 0 && m_loopsDone >= m_loops) {
                m_finished = true;
                m_time = 0.0;
                out.push_back({ClockEvent::kEnd, m_frame, std::string()});
                return;
            }
            next = 0;
        }
        enter(next, out);
    }
}

}  // namespace ss
