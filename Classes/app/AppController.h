#pragma once
// The platform side of the launch and the process's life: builds the surface view the engine
// draws into, registers for notifications, starts the platform SDKs, decides crash reporting
// once per installation, starts reachability monitoring and runs the engine application.
// Afterwards it passes the life-cycle events on to the director and the application, keeps the
// game's two reminder notifications up to date, hands URL openings and the notification token
// on, and publishes the network status. Main thread only.

#include "engine/platform/UIApplication.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class AppController : public engine::UIApplicationDelegate {
public:
    AppController();
    ~AppController() override;

    // The launch sequence; answers the social SDK's launch hook (false also when there is no
    // OpenGL ES 2.0 surface to draw into).
    bool applicationDidFinishLaunching() override;
    void applicationWillResignActive() override;
    void applicationDidBecomeActive() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidReceiveMemoryWarning();

    // The token as lower-case hexadecimal digits for the player state; the raw bytes to the
    // offer wall.
    void didRegisterForRemoteNotifications(const std::vector<unsigned char>& token);
    // A local notification (by its serial) arrived in the application state (0 active): while
    // active it is cancelled and both reminders are built again; otherwise nothing happens.
    void didReceiveLocalNotification(int notificationSerial, int applicationState);
    // The social SDK's answer.
    bool openUrl(const std::string& url, const std::string& sourceApplication, const std::string& annotation);

    bool isEnterForeground() const { return m_enterForeground; }

    // "a=1&b=2": each part at "=", key and value percent-unescaped; parts without "=" skipped.
    static std::map<std::string, std::string> parseQueryString(const std::string& text);
    // Badge 1 then 0; pending notifications scheduled again with badges 1, 2, 3, ...
    static void renumberIconBadgesOfPendingNotifications();

private:
    bool m_enterForeground = false;
    bool m_observingReachability = false;
};

// 0 not reachable, 1 Wi-Fi, 2 cellular, as the monitor last told.
int getNetworkStatus();
// Reads the monitor's status into the network status.
void setNetworkStatus();

// Badge 1, every local notification cancelled, badge 0.
void clearNotificationBadge();
// One pending reminder per tag (user info "tag"): the tag's pending ones go first.
void scheduleReminderNotification(int seconds, const std::string& text, int tag);
void cancelReminderNotifications(int tag);

// The recovery reminder (tag 0) belongs to the raid and point features; they register how it
// is scheduled. Nothing until then.
void setRecoveryReminderScheduler(std::function<void()> scheduler);
void scheduleRecoveryReminder();

// What the expedition reminder needs of one of the player's expeditions.
struct ExpeditionReminderEntry {
    int state = 0;              // 2: running
    std::int64_t endTime = 0;   // server seconds
    bool hasMaster = false;     // the expedition's master record exists
    std::int64_t duration = 0;  // the master record's duration in seconds
};
// The expedition feature registers its list; none until then.
void setExpeditionReminderSource(std::function<std::vector<ExpeditionReminderEntry>()> source);
// The tag 1 reminder at the least valid remaining time of the running expeditions, when the
// player's reminder settings have the expedition bit (8).
void scheduleExpeditionReminder();
