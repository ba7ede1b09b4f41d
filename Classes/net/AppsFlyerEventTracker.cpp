#include "Classes/net/AppsFlyerEventTracker.h"

#include "platform/attribution/AttributionSdk.h"

#include <cstdio>

AppsFlyerEventTracker* AppsFlyerEventTracker::create(const char* developerKey, const char* appId, bool debug)
{
    platform::AttributionSdk& sdk = platform::AttributionSdk::shared();
    if (!sdk.configure(developerKey, appId)) return nullptr;
    sdk.setDebug(debug);
    AppsFlyerEventTracker* tracker = new AppsFlyerEventTracker();
    tracker->autorelease();
    return tracker;
}

void AppsFlyerEventTracker::trackAppLaunch()
{
    platform::AttributionSdk::shared().trackAppLaunch();
}

void AppsFlyerEventTracker::setUserId(const std::string& text)
{
    platform::AttributionSdk::shared().setCustomerUserId(text);
}

void AppsFlyerEventTracker::setUserProperties(const AnalyticsParams& properties)
{
    platform::AttributionSdk::shared().setAdditionalData(properties);
}

void AppsFlyerEventTracker::setEnabled(bool enabled)
{
    platform::AttributionSdk::shared().setDeviceTrackingDisabled(!enabled);
}

void AppsFlyerEventTracker::setDebug(bool on)
{
    platform::AttributionSdk::shared().setDebug(on);
}

void AppsFlyerEventTracker::logEvent(const std::string& name)
{
    logEvent(name, AnalyticsParams());
}

void AppsFlyerEventTracker::logEvent(const std::string& name, const AnalyticsParams& params)
{
    if (name.empty()) return;
    platform::AttributionSdk::shared().trackEvent(name, params);
}

void AppsFlyerEventTracker::logRevenue(const RevenueInfo& revenue)
{
    if (!checkRevenue(revenue)) return;
    auto category = revenue.extraParams.find("category");
    char price[64];
    std::snprintf(price, sizeof price, "%g", revenue.price);
    platform::AttributionSdk::shared().trackEvent(
        "af_purchase", {{"af_content_id", revenue.productId},
                        {"af_content_type", category != revenue.extraParams.end() ? category->second : std::string()},
                        {"af_revenue", price},
                        {"af_currency", revenue.currency},
                        {"af_quantity", std::to_string(revenue.quantity)},
                        {"af_receipt_id", revenue.receipt}});
}
