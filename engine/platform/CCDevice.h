#pragma once
// Facts about the device the engine runs on.

namespace engine {

class CCDevice {
public:
    // Dots per inch of the main screen: the screen scale times 132 on a tablet, 163 on a
    // phone. Computed once for the process.
    static int getDPI();
};

} // namespace engine
