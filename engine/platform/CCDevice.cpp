#include "engine/platform/CCDevice.h"

#include "engine/platform/PlatformSettings.h"

namespace engine {

int CCDevice::getDPI()
{
    static int dpi = -1;
    if (dpi == -1) {
        const float scale = PlatformSettings::screenScale();
        const float base = PlatformSettings::deviceIdiom() == PlatformSettings::kIdiomPad ? 132.0f : 163.0f;
        dpi = static_cast<int>(scale * base);
    }
    return dpi;
}

} // namespace engine
