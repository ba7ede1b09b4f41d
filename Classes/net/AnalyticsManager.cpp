#include "Classes/net/AnalyticsManager.h"

void AnalyticsManager::logEvent(const std::string& name, const std::map<std::string, std::string>& params,
                                int serviceIndex)
{
    loggedEvents.push_back(AnalyticsEvent{serviceIndex, name, params});
}
