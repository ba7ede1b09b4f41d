#include "engine/platform/CCDevice.h"

#include "engine/platform/PlatformSettings.h"

namespace engine {

int CCDevice::getDPI()
{
    static int dpi = -1;
    if (dpi == -1) {
        const float scale = PlatformSettings::screenAnswersScale() ? PlatformSettings::screenScale() : 1.0f;
        float base = 163.0f;
        const bool answers = PlatformSettings::deviceAnswersIdiom();
        const int idiom = PlatformSettings::deviceIdiom();
        if (answers && idiom == PlatformSettings::kIdiomPad)
            base = 132.0f;
        else if (answers && idiom != PlatformSettings::kIdiomPhone)
            base = 160.0f;
        dpi = static_cast<int>(scale * base);
    }
    return dpi;
}

} // namespace engine
