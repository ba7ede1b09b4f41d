#pragma once
// The device battery as the game's system bar reads it: the charge level from 0 to 1 and the
// charging state. Deterministic: a full battery that is not charging by default; tests set the
// values they need. Main thread only.

namespace platform {

class BatteryMonitor {
public:
    enum class State { Unplugged, Charging, Full };

    // Level 0..1 (values outside are clamped).
    static float level();
    static void setLevel(float level);
    static State state();
    static void setState(State state);
    // Back to a full, unplugged battery.
    static void reset();
};

}  // namespace platform
