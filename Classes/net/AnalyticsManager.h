#pragma once
// The service-neutral front of the analytics services, in the least form the requests need:
// events are logged per service index (0 the event service, 1 the attribution service, a
// negative index every service). Until the trackers exist, each logged event is kept in order
// so that the shell and tests can see what was reported. Main thread only.

#include <map>
#include <string>
#include <vector>

struct AnalyticsEvent {
    int serviceIndex = 0;
    std::string name;
    std::map<std::string, std::string> params;
};

class AnalyticsManager {
public:
    AnalyticsManager() = default;
    virtual ~AnalyticsManager() = default;

    void logEvent(const std::string& name, const std::map<std::string, std::string>& params, int serviceIndex);
    const std::vector<AnalyticsEvent>& getLoggedEvents() const { return loggedEvents; }
    void clearLoggedEvents() { loggedEvents.clear(); }

private:
    std::vector<AnalyticsEvent> loggedEvents;
};
