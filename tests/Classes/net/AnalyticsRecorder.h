#pragma once
// Registers the two trackers over the recording SDK stand-ins and reads back what reached
// each service.

#include "Classes/net/AmplitudeEventTracker.h"
#include "Classes/net/AppsFlyerEventTracker.h"
#include "Classes/net/VemraAnalytics.h"
#include "platform/analytics_events/AnalyticsEventsSdk.h"
#include "platform/attribution/AttributionSdk.h"

#include <string>
#include <vector>

struct RecordedEvent {
    int service;
    std::string name;
    AnalyticsParams params;
};

// Fresh stand-ins with both trackers registered on the shared analytics.
inline void installRecordingTrackers()
{
    platform::AnalyticsEventsSdk::shared().reset();
    platform::AttributionSdk::shared().reset();
    VemraAnalytics* analytics = VemraAnalytics::shared();
    analytics->removeAllTrackers();
    analytics->setEventsTracker(AmplitudeEventTracker::create("test-events-key"));
    analytics->registerTracker(1, AppsFlyerEventTracker::create("test-attribution", "test-app", false));
    platform::AnalyticsEventsSdk::shared().reset();
    platform::AttributionSdk::shared().reset();
}

// The events of service 0, then those of service 1, each in the order sent.
inline std::vector<RecordedEvent> recordedEvents()
{
    std::vector<RecordedEvent> events;
    for (const auto& call : platform::AnalyticsEventsSdk::shared().calls())
        if (call.op == "event") events.push_back({0, call.name, call.properties});
    for (const auto& call : platform::AttributionSdk::shared().calls())
        if (call.op == "event") events.push_back({1, call.name, call.values});
    return events;
}

// The events that reached one service, in the order sent.
inline std::vector<RecordedEvent> recordedEventsOf(int service)
{
    std::vector<RecordedEvent> events;
    for (const RecordedEvent& event : recordedEvents())
        if (event.service == service) events.push_back(event);
    return events;
}

inline void clearRecordedEvents()
{
    platform::AnalyticsEventsSdk::shared().reset();
    platform::AttributionSdk::shared().reset();
}
