#include "engine/platform/UIAccelerometer.h"

#include <atomic>

namespace engine {

namespace {

class PlatformAccelerometer : public UIAccelerometer {};

std::atomic<UIAccelerometer::SourceProvider> s_provider{nullptr};

} // namespace

UIAccelerometer* UIAccelerometer::sharedAccelerometer()
{
    if (SourceProvider provider = s_provider.load())
        return provider();
    static PlatformAccelerometer platformAccelerometer;
    return &platformAccelerometer;
}

void UIAccelerometer::setSourceProvider(SourceProvider provider)
{
    s_provider.store(provider);
}

} // namespace engine
