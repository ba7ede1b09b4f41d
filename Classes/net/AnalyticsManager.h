#pragma once
// The service-neutral front of the analytics services: one tracker per service index (0 the
// analytics-event service, 1 the attribution service); a negative index means every
// registered tracker, an index without a tracker does nothing. Main thread only.

#include "Classes/net/EventTracker.h"

#include <map>
#include <string>

class AnalyticsManager {
public:
    AnalyticsManager() = default;
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;
    virtual ~AnalyticsManager();

    virtual void logRevenue(const RevenueInfo& revenue, int serviceIndex);

    // Registers (retains) the tracker under the index, replacing one registered before; null
    // removes the index.
    void registerTracker(int serviceIndex, EventTracker* tracker);
    // Releases every tracker.
    void removeAllTrackers();
    EventTracker* getTracker(int serviceIndex) const;

    void logEvent(const std::string& name, int serviceIndex);
    void logEvent(const std::string& name, const AnalyticsParams& params, int serviceIndex);
    void flushEvents(int serviceIndex);

    // The start-up's calls on every tracker.
    void setUserId(const std::string& userId);
    void setUserProperties(const AnalyticsParams& properties);
    void unsetUserProperty(const std::string& name);
    void setDebug(bool on);

protected:
    // Calls `call` on the tracker of the index, or on every tracker for a negative index.
    template <class Call>
    void forEachTracker(int serviceIndex, Call call) const
    {
        if (serviceIndex < 0) {
            for (const auto& entry : trackers) call(entry.second);
            return;
        }
        if (EventTracker* tracker = getTracker(serviceIndex)) call(tracker);
    }

private:
    std::map<int, EventTracker*> trackers;  // retained
};
