// Sprite-animation projects of the player kit's stand-in: read with every bound checked; a
// project that reads is played through its first animation for a few seconds in steps.

#include "platform/ss5player/SS5AnimationClock.h"
#include "platform/ss5player/SS5Project.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ss::Project project;
    if (!ss::readProject(data, size, project, nullptr))
        return 0;
    ss::AnimationClock clock;
    std::vector<ss::ClockEvent> events;
    clock.start(&project.animations.front(), 2, size % 7, events);
    for (int step = 0; step < 200 && !clock.isFinished(); ++step)
        clock.advance(1.0f / 60.0f, events);
    return 0;
}
