#pragma once
// The install-attribution SDK: a customer user id, additional data, events with values, the
// app-launch report and the device-tracking and debug switches. Every call is recorded in
// order for tests; the developer key and the store app id are only checked for presence and
// never kept.

#include <map>
#include <string>
#include <vector>

namespace platform {

class AttributionSdk {
public:
    using Values = std::map<std::string, std::string>;

    struct Call {
        std::string op;  // "event", "launch", "setCustomerUserId", "setAdditionalData", ...
        std::string name;
        Values values;
    };

    static AttributionSdk& shared();

    /// Configures the SDK; false for a missing developer key or app id.
    bool configure(const char* developerKey, const char* appId);
    bool isConfigured() const { return m_configured; }
    void trackAppLaunch();
    void setCustomerUserId(const std::string& id);
    void setAdditionalData(const Values& data);
    void setDeviceTrackingDisabled(bool disabled);
    bool isDeviceTrackingDisabled() const { return m_trackingDisabled; }
    void setDebug(bool on);
    bool isDebug() const { return m_debug; }
    void trackEvent(const std::string& name, const Values& values);

    const std::vector<Call>& calls() const { return m_calls; }
    std::vector<std::string> eventNames() const;
    void reset();

private:
    bool m_configured = false;
    bool m_trackingDisabled = false;
    bool m_debug = false;
    std::vector<Call> m_calls;
};

}  // namespace platform
