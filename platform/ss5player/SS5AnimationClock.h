#pragma once
// The player kit's frame counter: steps an animation at its frame rate by the time it is
// given, and reports the user data of each frame it enters and the end of the last loop.
// Deterministic: the same steps give the same events on the same frames.

#include "platform/ss5player/SS5Project.h"

#include <string>
#include <vector>

namespace ss {

struct ClockEvent {
    enum Kind { kUserData, kEnd };
    Kind kind = kUserData;
    int frame = 0;
    std::string text;
};

class AnimationClock {
public:
    // Starts at the start frame (clamped into the animation) and reports that frame's user
    // data. `loops` 0 plays forever; n plays the animation n times.
    void start(const ProjectAnimation* animation, int loops, int startFrame, std::vector<ClockEvent>& out);
    // Advances by `seconds`; nothing while paused, stopped or finished.
    void advance(float seconds, std::vector<ClockEvent>& out);
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }

    int frame() const { return m_frame; }
    int loopsDone() const { return m_loopsDone; }
    bool isFinished() const { return m_finished; }
    bool isPlaying() const { return m_animation != nullptr && !m_finished; }

private:
    void enter(int frame, std::vector<ClockEvent>& out);

    ProjectAnimation m_copy;
    const ProjectAnimation* m_animation = nullptr;
    int m_loops = 0;
    int m_loopsDone = 0;
    int m_frame = 0;
    double m_time = 0.0;
    bool m_paused = false;
    bool m_finished = false;
};

}  // namespace ss
