#pragma once
// The tracker of the install-attribution service (platform/attribution): customer user id,
// additional data, events with values, the purchase event, device tracking and debug output.

#include "Classes/net/EventTracker.h"

class AppsFlyerEventTracker : public EventTracker {
public:
    // Configures the SDK with the developer key and the store app id (handed over by the key
    // table, never kept) and the debug switch. Autoreleased; null when a setting is missing.
    static AppsFlyerEventTracker* create(const char* developerKey, const char* appId, bool debug);
    // Tells the SDK that the app launched.
    void trackAppLaunch();

    void setUserId(const std::string& text) override;
    void setUserProperties(const AnalyticsParams& properties) override;
    void setEnabled(bool enabled) override;
    void setDebug(bool on) override;
    void logEvent(const std::string& name) override;
    void logEvent(const std::string& name, const AnalyticsParams& params) override;
    // A valid record is the event "af_purchase".
    void logRevenue(const RevenueInfo& revenue) override;

private:
    AppsFlyerEventTracker() = default;
};
