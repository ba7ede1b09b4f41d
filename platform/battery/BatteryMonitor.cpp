#include "platform/battery/BatteryMonitor.h"

namespace platform {

namespace {

struct BatteryMonitorValues {
    float level = 1.0f;
    BatteryMonitor::State state = BatteryMonitor::State::Unplugged;
};

BatteryMonitorValues& batteryMonitorValues()
{
    static BatteryMonitorValues values;
    return values;
}

}  // namespace

float BatteryMonitor::level()
{
    return batteryMonitorValues().level;
}

void BatteryMonitor::setLevel(float level)
{
    batteryMonitorValues().level = level < 0.0f ? 0.0f : (level > 1.0f ? 1.0f : level);
}

BatteryMonitor::State BatteryMonitor::state()
{
    return batteryMonitorValues().state;
}

void BatteryMonitor::setState(State state)
{
    batteryMonitorValues().state = state;
}

void BatteryMonitor::reset()
{
    batteryMonitorValues() = BatteryMonitorValues();
}

}  // namespace platform
