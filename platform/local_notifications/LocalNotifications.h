#pragma once
// The platform's local notifications and application badge: notifications wait in the order
// they were scheduled until they are cancelled or delivered. Delivery is driven by tests (or
// the headless driver), which say whether the application was active at that moment. The
// notification registrations the launch makes and the device token it gets are recorded.
// Deterministic: no clock of its own; fire times are the delays the callers computed.
// Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct LocalNotification {
    int serial = 0;             // given by the centre when scheduled; tells copies apart
    double fireAfterSeconds = 0.0;
    std::string timeZone;       // "default": the system's time zone
    int repeatInterval = 0;     // 0: once
    std::string alertBody;
    std::string alertAction;
    std::map<std::string, std::string> userInfo;
    bool defaultSound = false;
    int badgeNumber = 0;
};

class LocalNotifications {
public:
    // The application state at delivery, as the platform numbers it.
    enum AppState { kActive = 0, kInactive = 1, kBackground = 2 };
    using DeliveryHandler = std::function<void(const LocalNotification&, AppState)>;

    static LocalNotifications& shared();

    // Adds the notification at the end of the pending list (its serial is assigned).
    void schedule(LocalNotification notification);
    // The pending notifications in their order.
    const std::vector<LocalNotification>& pending() const { return m_pending; }
    // Cancels the pending notification with the serial; false when none.
    bool cancel(int serial);
    // Cancels every pending notification the predicate picks; answers how many.
    int cancelIf(const std::function<bool(const LocalNotification&)>& pick);
    void cancelAll();

    int badgeNumber() const { return m_badge; }
    void setBadgeNumber(int number);
    // Every badge number set, in order.
    const std::vector<int>& badgeHistory() const { return m_badgeHistory; }

    // Registration as the launch asks for it: user-notification types, then remote.
    void registerUserNotificationTypes(int types) { m_calls.push_back("user:" + std::to_string(types)); }
    void registerForRemoteNotifications() { m_calls.push_back("remote"); }
    const std::vector<std::string>& calls() const { return m_calls; }
    // The fixed token the platform hands back after remote registration.
    static std::vector<unsigned char> deviceToken() { return {0x0a, 0x1b, 0x2c, 0x3d}; }

    // Where deliveries go (the application controller).
    void setDeliveryHandler(DeliveryHandler handler) { m_handler = std::move(handler); }
    // Tests: delivers the pending notification at `index` in the given state. A notification
    // delivered while the application is not active stays pending; one delivered while active
    // is handed over as it is (the receiver decides whether to cancel it). False when there is
    // no such notification.
    bool deliver(std::size_t index, AppState state);

    void reset();

private:
    std::vector<LocalNotification> m_pending;
    std::vector<int> m_badgeHistory;
    std::vector<std::string> m_calls;
    DeliveryHandler m_handler;
    int m_badge = 0;
    int m_nextSerial = 1;
};

}  // namespace platform
