#include "platform/clock/DeviceClock.h"

#include <sys/time.h>

#include <cstdlib>
#include <ctime>

namespace platform {

namespace {

struct DeviceClockState {
    bool wallFixed = false;
    std::int64_t fixedMicros = 0;
    bool processorFixed = false;
    std::int64_t fixedProcessorMs = 0;
    bool zoneSaved = false;
    bool hadZone = false;
    std::string startZone;
};

DeviceClockState& deviceClockState()
{
    static DeviceClockState state;
    return state;
}

}  // namespace

std::int64_t DeviceClock::now()
{
    return timeOfDay().seconds;
}

DeviceClock::TimeOfDay DeviceClock::timeOfDay()
{
    const DeviceClockState& state = deviceClockState();
    TimeOfDay t;
    if (state.wallFixed) {
        std::int64_t micros = state.fixedMicros;
        std::int64_t seconds = micros / 1000000;
        std::int64_t rest = micros % 1000000;
        if (rest < 0) {
            rest += 1000000;
            --seconds;
        }
        t.seconds = seconds;
        t.microseconds = static_cast<std::int32_t>(rest);
        return t;
    }
    struct timeval tv {};
    ::gettimeofday(&tv, nullptr);
    t.seconds = tv.tv_sec;
    t.microseconds = static_cast<std::int32_t>(tv.tv_usec);
    return t;
}

std::int64_t DeviceClock::processorMilliseconds()
{
    const DeviceClockState& state = deviceClockState();
    if (state.processorFixed) return state.fixedProcessorMs;
    return static_cast<std::int64_t>(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

void DeviceClock::setFixedTime(std::int64_t seconds, std::int32_t microseconds)
{
    DeviceClockState& state = deviceClockState();
    state.wallFixed = true;
    state.fixedMicros = seconds * 1000000 + microseconds;
}

void DeviceClock::advance(std::int64_t microseconds)
{
    deviceClockState().fixedMicros += microseconds;
}

void DeviceClock::setFixedProcessorMilliseconds(std::int64_t milliseconds)
{
    DeviceClockState& state = deviceClockState();
    state.processorFixed = true;
    state.fixedProcessorMs = milliseconds;
}

void DeviceClock::useRealClocks()
{
    DeviceClockState& state = deviceClockState();
    state.wallFixed = false;
    state.processorFixed = false;
}

void DeviceClock::setTimeZone(const std::string& rule)
{
    DeviceClockState& state = deviceClockState();
    if (!state.zoneSaved) {
        const char* current = std::getenv("TZ");
        state.hadZone = current != nullptr;
        if (current != nullptr) state.startZone = current;
        state.zoneSaved = true;
    }
    if (!rule.empty()) {
        ::setenv("TZ", rule.c_str(), 1);
    } else if (state.hadZone) {
        ::setenv("TZ", state.startZone.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

}  // namespace platform
