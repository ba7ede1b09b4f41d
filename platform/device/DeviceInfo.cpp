#include "platform/device/DeviceInfo.h"

namespace platform {

namespace {

const char* const kDeviceInfoDefaultMachine = "x86_64";
const char* const kDeviceInfoDefaultVersion = "12.0";

std::string& deviceInfoMachine()
{
    static std::string machine = kDeviceInfoDefaultMachine;
    return machine;
}

std::string& deviceInfoVersion()
{
    static std::string version = kDeviceInfoDefaultVersion;
    return version;
}

}  // namespace

std::string DeviceInfo::machineName()
{
    return deviceInfoMachine();
}

void DeviceInfo::setMachineName(const std::string& name)
{
    deviceInfoMachine() = name;
}

std::string DeviceInfo::systemVersion()
{
    return deviceInfoVersion();
}

void DeviceInfo::setSystemVersion(const std::string& version)
{
    deviceInfoVersion() = version;
}

std::string DeviceInfo::deviceDescription()
{
    return deviceInfoMachine() + "_ios" + deviceInfoVersion();
}

void DeviceInfo::reset()
{
    deviceInfoMachine() = kDeviceInfoDefaultMachine;
    deviceInfoVersion() = kDeviceInfoDefaultVersion;
}

}  // namespace platform
