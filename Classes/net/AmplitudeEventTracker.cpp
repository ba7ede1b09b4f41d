#include "Classes/net/AmplitudeEventTracker.h"

#include "platform/analytics_events/AnalyticsEventsSdk.h"
#include "platform/device_identity/DeviceIdentity.h"

#include <cctype>
#include <cstdio>
#include <random>

AmplitudeEventTracker* AmplitudeEventTracker::create(const char* apiKey)
{
    platform::AnalyticsEventsSdk& sdk = platform::AnalyticsEventsSdk::shared();
    sdk.setUseAdvertisingIdForDeviceId(true);
    sdk.setTrackingSessionEvents(true);
    if (!sdk.initialize(apiKey)) return nullptr;
    if (!isUsableDeviceId(sdk.getDeviceId())) sdk.setDeviceId(chooseDeviceId());
    AmplitudeEventTracker* tracker = new AmplitudeEventTracker();
    tracker->autorelease();
    return tracker;
}

bool AmplitudeEventTracker::isUsableDeviceId(const std::string& id)
{
    if (id.empty() || id.compare(0, 36, "00000000-0000-0000-0000-000000000000") == 0) return false;
    // Groups of 8, 4, 4, 4 and 12 word characters (letters, digits, "_") joined by "-".
    static const std::size_t groups[] = {8, 4, 4, 4, 12};
    std::size_t at = 0;
    for (std::size_t g = 0; g < 5; ++g) {
        if (g > 0 && (at >= id.size() || id[at++] != '-')) return false;
        for (std::size_t i = 0; i < groups[g]; ++i, ++at)
            if (at >= id.size() || !(std::isalnum(static_cast<unsigned char>(id[at])) || id[at] == '_')) return false;
    }
    return at == id.size();
}

std::string AmplitudeEventTracker::chooseDeviceId()
{
    const platform::DeviceIdentity& device = platform::DeviceIdentity::shared();
    if (!device.advertisingId().empty()) return device.advertisingId();
    if (!device.vendorId().empty()) return device.vendorId();
    std::random_device seed;
    std::mt19937_64 random(seed());
    const unsigned long long high = random(), low = random();
    char text[40];
    std::snprintf(text, sizeof text, "%08llX-%04llX-%04llX-%04llX-%012llX", high >> 32, (high >> 16) & 0xFFFF,
                  high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFULL);
    return text;
}

void AmplitudeEventTracker::setUserId(const std::string& text)
{
    platform::AnalyticsEventsSdk::shared().setUserId(text);
}

void AmplitudeEventTracker::setUserProperties(const AnalyticsParams& properties)
{
    platform::AnalyticsEventsSdk::shared().setUserProperties(properties);
}

void AmplitudeEventTracker::unsetUserProperty(const std::string& name)
{
    platform::AnalyticsEventsSdk::shared().unsetUserProperty(name);
}

void AmplitudeEventTracker::setEnabled(bool enabled)
{
    platform::AnalyticsEventsSdk::shared().setOptOut(!enabled);
}

void AmplitudeEventTracker::setTrackSessions(bool on)
{
    platform::AnalyticsEventsSdk::shared().setTrackingSessionEvents(on);
}

void AmplitudeEventTracker::logEvent(const std::string& name)
{
    logEvent(name, AnalyticsParams());
}

void AmplitudeEventTracker::logEvent(const std::string& name, const AnalyticsParams& params)
{
    if (name.empty()) return;
    platform::AnalyticsEventsSdk::shared().logEvent(name, params);
}

void AmplitudeEventTracker::logRevenue(const RevenueInfo& revenue)
{
    if (!checkRevenue(revenue)) return;
    platform::AnalyticsEventsSdk::shared().logRevenue(revenue.productId, revenue.quantity, revenue.price,
                                                      revenue.receipt, revenue.extraParams);
}

void AmplitudeEventTracker::flush()
{
    platform::AnalyticsEventsSdk::shared().uploadEvents();
}

void AmplitudeEventTracker::addUserProperty(const std::string& name, double value)
{
    platform::AnalyticsEventsSdk::shared().addUserProperty(name, value);
}
