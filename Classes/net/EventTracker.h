#pragma once
// One analytics service behind the analytics front. Each tracker implements what its service
// offers and leaves the other operations empty. Main thread only.

#include "engine/CCObject.h"

#include <map>
#include <string>

// Event properties and user properties: each value travels as text (numbers in decimal,
// flags as "true"/"false").
using AnalyticsParams = std::map<std::string, std::string>;

// The record of one purchase.
struct RevenueInfo {
    double price = 0.0;
    int quantity = 1;
    std::string receipt;  // the store receipt in Base64
    std::string productId;
    std::string revenueText;  // read by no tracker
    std::string currency = "USD";
    AnalyticsParams extraParams;  // event properties; "category" is the attribution content type
};

class EventTracker : public engine::CCObject {
public:
    virtual void setUserId(const std::string& text) { (void)text; }
    virtual void setUserProperties(const AnalyticsParams& properties) { (void)properties; }
    virtual void unsetUserProperty(const std::string& name) { (void)name; }
    virtual void setEnabled(bool enabled) { (void)enabled; }
    virtual void setTrackSessions(bool on) { (void)on; }
    virtual void setDebug(bool on) { (void)on; }
    virtual void logEvent(const std::string& name) { (void)name; }
    virtual void logEvent(const std::string& name, const AnalyticsParams& params) { (void)name, (void)params; }
    virtual void logRevenue(const RevenueInfo& revenue) { (void)revenue; }
    virtual void flush() {}

    // Whether the record may reach a service: product id and receipt present, quantity and
    // price above 0. An invalid one leaves the crash reporter a breadcrumb that names the
    // receipt by its last four characters only.
    static bool checkRevenue(const RevenueInfo& revenue);
    // The last four characters of a receipt or transaction id, for breadcrumbs and events.
    static std::string receiptTail(const std::string& text);
};
