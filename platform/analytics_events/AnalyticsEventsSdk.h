#pragma once
// The analytics-event SDK: events with properties, a user id, user properties (set, unset,
// increment), revenue entries, opt-out, session tracking and upload, and the device id it
// keeps. Nothing leaves the process: every call is recorded in order so tests can read what
// the game reported. The API key is only checked for presence and never kept.

#include <map>
#include <string>
#include <vector>

namespace platform {

class AnalyticsEventsSdk {
public:
    using Properties = std::map<std::string, std::string>;

    struct Call {
        std::string op;        // "event", "revenue", "setUserId", "setUserProperties", ...
        std::string name;      // event name, user id, property name or product id
        Properties properties; // event properties, user properties or revenue fields
    };

    static AnalyticsEventsSdk& shared();

    /// Starts the SDK; false (nothing started) for a missing or empty key.
    bool initialize(const char* apiKey);
    bool isInitialized() const { return m_initialized; }
    void setUseAdvertisingIdForDeviceId(bool use) { m_useAdvertisingId = use; }
    bool usesAdvertisingIdForDeviceId() const { return m_useAdvertisingId; }
    void setTrackingSessionEvents(bool on);
    bool tracksSessionEvents() const { return m_trackSessions; }

    /// The device id the SDK has stored (a test sets what a previous run left).
    const std::string& getDeviceId() const { return m_deviceId; }
    void setDeviceId(const std::string& id);

    void setUserId(const std::string& id);
    void setUserProperties(const Properties& properties);
    void unsetUserProperty(const std::string& name);
    void addUserProperty(const std::string& name, double value);
    void setOptOut(bool optOut);
    bool isOptedOut() const { return m_optOut; }
    void logEvent(const std::string& name, const Properties& properties);
    void logRevenue(const std::string& productId, int quantity, double price, const std::string& receiptData,
                    const Properties& properties);
    void uploadEvents();

    /// The running value of a numeric user property (sum of its increments since the last set).
    double userPropertyNumber(const std::string& name) const;
    const std::vector<Call>& calls() const { return m_calls; }
    /// The names of the logged events, in order.
    std::vector<std::string> eventNames() const;
    void reset();

private:
    bool m_initialized = false;
    bool m_useAdvertisingId = false;
    bool m_trackSessions = false;
    bool m_optOut = false;
    std::string m_deviceId;
    std::map<std::string, double> m_numbers;
    std::vector<Call> m_calls;
};

}  // namespace platform
