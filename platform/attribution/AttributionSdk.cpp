#include "platform/attribution/AttributionSdk.h"

namespace platform {

AttributionSdk& AttributionSdk::shared()
{
    static AttributionSdk sdk;
    return sdk;
}

bool AttributionSdk::configure(const char* developerKey, const char* appId)
{
    m_configured = developerKey != nullptr && developerKey[0] != '\0' && appId != nullptr && appId[0] != '\0';
    m_calls.push_back({"configure", m_configured ? "ok" : "missing setting", {}});
    return m_configured;
}

void AttributionSdk::trackAppLaunch()
{
    m_calls.push_back({"launch", "", {}});
}

void AttributionSdk::setCustomerUserId(const std::string& id)
{
    m_calls.push_back({"setCustomerUserId", id, {}});
}

void AttributionSdk::setAdditionalData(const Values& data)
{
    m_calls.push_back({"setAdditionalData", "", data});
}

void AttributionSdk::setDeviceTrackingDisabled(bool disabled)
{
    m_trackingDisabled = disabled;
    m_calls.push_back({"deviceTrackingDisabled", disabled ? "true" : "false", {}});
}

void AttributionSdk::setDebug(bool on)
{
    m_debug = on;
    m_calls.push_back({"debug", on ? "true" : "false", {}});
}

void AttributionSdk::trackEvent(const std::string& name, const Values& values)
{
    m_calls.push_back({"event", name, values});
}

std::vector<std::string> AttributionSdk::eventNames() const
{
    std::vector<std::string> names;
    for (const Call& call : m_calls)
        if (call.op == "event") names.push_back(call.name);
    return names;
}

void AttributionSdk::reset()
{
    *this = AttributionSdk();
}

}  // namespace platform
