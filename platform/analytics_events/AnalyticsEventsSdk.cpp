#include "platform/analytics_events/AnalyticsEventsSdk.h"

#include <cstdio>

namespace platform {

AnalyticsEventsSdk& AnalyticsEventsSdk::shared()
{
    static AnalyticsEventsSdk sdk;
    return sdk;
}

bool AnalyticsEventsSdk::initialize(const char* apiKey)
{
    m_initialized = apiKey != nullptr && apiKey[0] != '\0';
    m_calls.push_back({"initialize", m_initialized ? "ok" : "no key", {}});
    return m_initialized;
}

void AnalyticsEventsSdk::setTrackingSessionEvents(bool on)
{
    m_trackSessions = on;
    m_calls.push_back({"trackSessions", on ? "true" : "false", {}});
}

void AnalyticsEventsSdk::setDeviceId(const std::string& id)
{
    m_deviceId = id;
    m_calls.push_back({"setDeviceId", id, {}});
}

void AnalyticsEventsSdk::setUserId(const std::string& id)
{
    m_calls.push_back({"setUserId", id, {}});
}

void AnalyticsEventsSdk::setUserProperties(const Properties& properties)
{
    for (const auto& entry : properties) m_numbers.erase(entry.first);
    m_calls.push_back({"setUserProperties", "", properties});
}

void AnalyticsEventsSdk::unsetUserProperty(const std::string& name)
{
    m_numbers.erase(name);
    m_calls.push_back({"unsetUserProperty", name, {}});
}

void AnalyticsEventsSdk::addUserProperty(const std::string& name, double value)
{
    m_numbers[name] += value;
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    m_calls.push_back({"addUserProperty", name, {{"value", text}}});
}

void AnalyticsEventsSdk::setOptOut(bool optOut)
{
    m_optOut = optOut;
    m_calls.push_back({"optOut", optOut ? "true" : "false", {}});
}

void AnalyticsEventsSdk::logEvent(const std::string& name, const Properties& properties)
{
    m_calls.push_back({"event", name, properties});
}

void AnalyticsEventsSdk::logRevenue(const std::string& productId, int quantity, double price,
                                    const std::string& receiptData, const Properties& properties)
{
    Properties fields = properties;
    fields["quantity"] = std::to_string(quantity);
    char text[64];
    std::snprintf(text, sizeof text, "%g", price);
    fields["price"] = text;
    fields["receiptBytes"] = std::to_string(receiptData.size());
    m_calls.push_back({"revenue", productId, fields});
}

void AnalyticsEventsSdk::uploadEvents()
{
    m_calls.push_back({"upload", "", {}});
}

double AnalyticsEventsSdk::userPropertyNumber(const std::string& name) const
{
    auto it = m_numbers.find(name);
    return it == m_numbers.end() ? 0.0 : it->second;
}

std::vector<std::string> AnalyticsEventsSdk::eventNames() const
{
    std::vector<std::string> names;
    for (const Call& call : m_calls)
        if (call.op == "event") names.push_back(call.name);
    return names;
}

void AnalyticsEventsSdk::reset()
{
    *this = AnalyticsEventsSdk();
}

}  // namespace platform
