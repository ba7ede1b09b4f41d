#pragma once
// Network reachability: 0 not reachable, 1 through Wi-Fi, 2 through the mobile network. A change
// that a test sets takes effect, and is told to the listeners, on the next frame step.

#include <functional>
#include <vector>

namespace platform {

class Reachability {
public:
    enum Status { kNotReachable = 0, kReachableViaWiFi = 1, kReachableViaWWAN = 2 };

    static Reachability& shared();

    Status currentStatus() const { return m_status; }
    /// Listeners hear every change of status, once, at the frame step it takes effect.
    void addListener(std::function<void(Status)> listener);

    /// The status the network will have from the next step on (tests).
    void setPendingStatus(Status status);
    /// Called once per frame from the main loop.
    void step();
    /// Back to Wi-Fi, no listeners (tests).
    void reset();

private:
    Status m_status = kReachableViaWiFi;
    Status m_pending = kReachableViaWiFi;
    bool m_hasPending = false;
    std::vector<std::function<void(Status)>> m_listeners;
};

}  // namespace platform
