#include "platform/device_identity/DeviceIdentity.h"

namespace platform {

DeviceIdentity& DeviceIdentity::shared()
{
    static DeviceIdentity identity;
    return identity;
}

void DeviceIdentity::reset()
{
    m_vendorId = "00000000-0000-4000-8000-000000000001";
    m_extensionDeviceId = "00000000-0000-4000-8000-000000000002";
    m_advertisingId = "00000000-0000-4000-8000-000000000003";
    m_machineName = "Device1,1";
    m_systemVersion = "9.3";
    m_switchControlRunning = false;
    m_localeCountry = "us";
}

}  // namespace platform
