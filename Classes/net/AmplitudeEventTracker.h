#pragma once
// The tracker of the analytics-event service (platform/analytics_events): events with
// properties, user id and user properties, revenue entries, opt-out, sessions, upload.

#include "Classes/net/EventTracker.h"

class AmplitudeEventTracker : public EventTracker {
public:
    // Starts the SDK with the API key (handed over by the key table, never kept), the
    // advertising identifier as device id and session events on, then repairs the device id
    // the SDK has stored (see `chooseDeviceId`). Autoreleased; null without an API key.
    static AmplitudeEventTracker* create(const char* apiKey);

    void setUserId(const std::string& text) override;
    void setUserProperties(const AnalyticsParams& properties) override;
    void unsetUserProperty(const std::string& name) override;
    void setEnabled(bool enabled) override;
    void setTrackSessions(bool on) override;
    void logEvent(const std::string& name) override;
    void logEvent(const std::string& name, const AnalyticsParams& params) override;
    void logRevenue(const RevenueInfo& revenue) override;
    void flush() override;

    // The service's increment of a numeric user property.
    void addUserProperty(const std::string& name, double value);

    // Whether a stored device id can be kept: present, not the all-zero id (first 36
    // characters) and of the form 8-4-4-4-12 word characters.
    static bool isUsableDeviceId(const std::string& id);
    // The device id to set when the stored one is not usable: the advertising identifier,
    // else the vendor identifier, else a newly generated one.
    static std::string chooseDeviceId();

private:
    AmplitudeEventTracker() = default;
};
