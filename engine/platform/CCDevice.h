#pragma once
// Facts about the device the engine runs on.

namespace engine {

class CCDevice {
public:
    // Dots per inch of the main screen: the screen scale (1 when the screen does not tell)
    // times 132 on a tablet, 160 on any other family that is not a phone, and 163 on a
    // phone or a device that does not tell its idiom. Computed once for the process.
    static int getDPI();
};

} // namespace engine
