#pragma once
// The device's identity as the requests report it: the vendor and advertising identifiers,
// the machine name and system version, whether Switch Control runs, and the locale's country.
// A stand-in with fixed values that tests replace; nothing here reads the real device.
// Main thread only.

#include <string>

namespace platform {

class DeviceIdentity {
public:
    static DeviceIdentity& shared();

    /// The vendor identifier's UUID text; empty when the system offers none.
    const std::string& vendorId() const { return m_vendorId; }
    /// The identifier of the platform's identifier extension, used when there is no vendor id.
    const std::string& extensionDeviceId() const { return m_extensionDeviceId; }
    const std::string& advertisingId() const { return m_advertisingId; }
    /// The system control value "hw.machine".
    const std::string& machineName() const { return m_machineName; }
    /// The system version text ("9.3.5").
    const std::string& systemVersion() const { return m_systemVersion; }
    bool switchControlRunning() const { return m_switchControlRunning; }
    /// The country code of the current locale as the system gives it (not yet upper-cased).
    const std::string& localeCountry() const { return m_localeCountry; }

    void setVendorId(const std::string& value) { m_vendorId = value; }
    void setExtensionDeviceId(const std::string& value) { m_extensionDeviceId = value; }
    void setAdvertisingId(const std::string& value) { m_advertisingId = value; }
    void setMachineName(const std::string& value) { m_machineName = value; }
    void setSystemVersion(const std::string& value) { m_systemVersion = value; }
    void setSwitchControlRunning(bool running) { m_switchControlRunning = running; }
    void setLocaleCountry(const std::string& value) { m_localeCountry = value; }

    /// Back to the stand-in's fixed values.
    void reset();

private:
    DeviceIdentity() { reset(); }

    std::string m_vendorId;
    std::string m_extensionDeviceId;
    std::string m_advertisingId;
    std::string m_machineName;
    std::string m_systemVersion;
    bool m_switchControlRunning = false;
    std::string m_localeCountry;
};

}  // namespace platform
