#include "Classes/net/AnalyticsManager.h"

AnalyticsManager::~AnalyticsManager()
{
    removeAllTrackers();
}

void AnalyticsManager::registerTracker(int serviceIndex, EventTracker* tracker)
{
    if (tracker) tracker->retain();
    auto it = trackers.find(serviceIndex);
    if (it != trackers.end()) {
        it->second->release();
        trackers.erase(it);
    }
    if (tracker) trackers[serviceIndex] = tracker;
}

void AnalyticsManager::removeAllTrackers()
{
    for (auto& entry : trackers) entry.second->release();
    trackers.clear();
}

EventTracker* AnalyticsManager::getTracker(int serviceIndex) const
{
    auto it = trackers.find(serviceIndex);
    return it == trackers.end() ? nullptr : it->second;
}

void AnalyticsManager::logEvent(const std::string& name, int serviceIndex)
{
    forEachTracker(serviceIndex, [&](EventTracker* tracker) { tracker->logEvent(name); });
}

void AnalyticsManager::logEvent(const std::string& name, const AnalyticsParams& params, int serviceIndex)
{
    forEachTracker(serviceIndex, [&](EventTracker* tracker) { tracker->logEvent(name, params); });
}

void AnalyticsManager::logRevenue(const RevenueInfo& revenue, int serviceIndex)
{
    forEachTracker(serviceIndex, [&](EventTracker* tracker) { tracker->logRevenue(revenue); });
}

void AnalyticsManager::flushEvents(int serviceIndex)
{
    forEachTracker(serviceIndex, [](EventTracker* tracker) { tracker->flush(); });
}

void AnalyticsManager::setUserId(const std::string& userId)
{
    forEachTracker(-1, [&](EventTracker* tracker) { tracker->setUserId(userId); });
}

void AnalyticsManager::setUserProperties(const AnalyticsParams& properties)
{
    forEachTracker(-1, [&](EventTracker* tracker) { tracker->setUserProperties(properties); });
}

void AnalyticsManager::unsetUserProperty(const std::string& name)
{
    forEachTracker(-1, [&](EventTracker* tracker) { tracker->unsetUserProperty(name); });
}

void AnalyticsManager::setDebug(bool on)
{
    forEachTracker(-1, [&](EventTracker* tracker) { tracker->setDebug(on); });
}
