#pragma once
// The device's hardware machine name and system version as the game reads them, and the
// device description made of them ("<machine>_ios<version>"). Deterministic: a machine of
// our own by default; tests set the model they need. Main thread only.

#include <string>

namespace platform {

class DeviceInfo {
public:
    static std::string machineName();
    static void setMachineName(const std::string& name);
    static std::string systemVersion();
    static void setSystemVersion(const std::string& version);
    static std::string deviceDescription();
    // Back to the default machine and version.
    static void reset();
};

}  // namespace platform
