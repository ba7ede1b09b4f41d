#include "Classes/app/AppController.h"

#include "Classes/app/AppDelegate.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/net/UserConfigInfo.h"
#include "Classes/net/UserState.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/platform/GameNotifications.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "Classes/util/random/RandomNumbers.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/TextSplit.h"
#include "engine/CCDirector.h"
#include "engine/platform/CCApplication.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/text_input_node/CCIMEDispatcher.h"
#include "platform/crash_reporter/CrashReporter.h"
#include "platform/cri_atom/CriAtom.h"
#include "platform/local_notifications/LocalNotifications.h"
#include "platform/offer_wall/OfferWall.h"
#include "platform/reachability/Reachability.h"
#include "platform/social/SocialPlugin.h"

#include <GLES2/gl2ext.h>

#include <optional>
#include <utility>


namespace {

// Badge, sound and alert.
constexpr int kAppControllerNotificationTypes = 7;
constexpr int kAppControllerRecoveryTag = 0;
constexpr int kAppControllerExpeditionTag = 1;
// The reminder-settings bit of the expedition reminder.
constexpr int kAppControllerExpeditionBit = 8;
const char* const kAppControllerCrashStateKey = "smartbeat_state";

int s_appControllerNetworkStatus = 0;

std::function<void()>& appControllerRecoveryScheduler()
{
    static std::function<void()> scheduler;
    return scheduler;
}

std::function<std::vector<ExpeditionReminderEntry>()>& appControllerExpeditionSource()
{
    static std::function<std::vector<ExpeditionReminderEntry>()> source;
    return source;
}

void appControllerStartCrashReporting()
{
    // The SDK starts with its API key; without the key it stays off.
    bool started = false;
    KeyTable::handToSdk("crash_reporter",
                        [&started](const char* key) { started = ::platform::CrashReporter::shared().start(key); });
    if (started)
        LogSink::setCrashReporting(true);
}

// Crash reporting for about one installation in ten, drawn once and remembered.
void appControllerSampleCrashReporting()
{
    const std::optional<std::string> stored = loadUserDefault(kAppControllerCrashStateKey);
    const int state = stored ? StrToInt(*stored) : 0;
    if (state == 1) {
        appControllerStartCrashReporting();
    } else if (state == 0) {
        if (randomInt(0, 100) > 9) {
            saveUserDefault(kAppControllerCrashStateKey, "2");
        } else {
            saveUserDefault(kAppControllerCrashStateKey, "1");
            appControllerStartCrashReporting();
        }
    }
    ::platform::CrashReporter::shared().setMirrorsToConsole(true);
}

bool appControllerHasTag(const ::platform::LocalNotification& notification, int tag)
{
    const auto it = notification.userInfo.find("tag");
    return it != notification.userInfo.end() && it->second == std::to_string(tag);
}

} // namespace

AppController::AppController() = default;

AppController::~AppController()
{
    ::platform::LocalNotifications::shared().setDeliveryHandler(nullptr);
}

bool AppController::applicationDidFinishLaunching()
{
    // Every key of the system, from the key file named by the setting: the SDKs set up below
    // (offer wall, crash reporter) and the application's start ask for theirs.
    KeyTable::loadConfigured();
    // The window, the OpenGL ES view in it (RGBA8, 24-bit depth with 8-bit stencil, no
    // retained back buffer, no multisampling) and the root view.
    const engine::CCSize screen = engine::PlatformSettings::screenSize();
    engine::EAGLView* view = engine::EAGLView::viewWithFrame(engine::CCRect(0.0f, 0.0f, screen.width, screen.height), engine::kEAGLColorFormatRGBA8,
                                             GL_DEPTH24_STENCIL8_OES, false, false, 0);
    if (!view)
        return false;
    // Typed text and keyboard changes go to whichever text field is attached.
    view->setTextInputReceiver(engine::CCIMEDispatcher::sharedDispatcher()->textInputReceiver());
    view->moveToWindow();

    ::platform::LocalNotifications& notifications = ::platform::LocalNotifications::shared();
    notifications.registerUserNotificationTypes(kAppControllerNotificationTypes);
    notifications.registerForRemoteNotifications();
    notifications.setDeliveryHandler(
        [this](const ::platform::LocalNotification& n, ::platform::LocalNotifications::AppState state) {
            didReceiveLocalNotification(n.serial, state);
        });
    didRegisterForRemoteNotifications(::platform::LocalNotifications::deviceToken());

    KeyTable::handToSdk("offer_wall", [](const char*) { ::platform::OfferWall::shared().connect(); });
    SaveData::shared();
    appControllerSampleCrashReporting();
    clearNotificationBadge();

    if (!m_observingReachability) {
        ::platform::Reachability::shared().addListener([](::platform::Reachability::Status) { setNetworkStatus(); });
        m_observingReachability = true;
    }
    m_enterForeground = false;
    setNetworkStatus();

    const bool launched = ::platform::SocialPlugin::shared().applicationDidFinishLaunching();
    engine::CCApplication::sharedApplication()->run();
    return launched;
}

void AppController::applicationWillResignActive()
{
    engine::CCDirector::sharedDirector()->pause();
}

void AppController::applicationDidBecomeActive()
{
    ::platform::SocialPlugin::shared().activateApp();
    engine::CCDirector::sharedDirector()->resume();
    // An interruption may have stopped the audio output.
    if (criatom::isInitialized() && !criatom::isAudioGraphRunning())
        AppDelegate::resumeAudioOutput();
}

void AppController::applicationDidEnterBackground()
{
    ::platform::OfferWall::shared().endSession();
    engine::CCApplication::sharedApplication()->applicationDidEnterBackground();
}

void AppController::applicationWillEnterForeground()
{
    ::platform::OfferWall::shared().startSession();
    m_enterForeground = true;
    clearNotificationBadge();
    scheduleRecoveryReminder();
    scheduleExpeditionReminder();
    engine::CCApplication::sharedApplication()->applicationWillEnterForeground();
}

void AppController::applicationDidReceiveMemoryWarning()
{
    crashReportLog("applicationDidReceiveMemoryWarning");
    engine::CCDirector::sharedDirector()->purgeCachedData();
}

void AppController::didRegisterForRemoteNotifications(const std::vector<unsigned char>& token)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(token.size() * 2);
    for (unsigned char byte : token) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    UserState::shared()->setPushToken(text);
    ::platform::OfferWall::shared().setDeviceToken(token);
}

void AppController::didReceiveLocalNotification(int notificationSerial, int applicationState)
{
    if (applicationState != ::platform::LocalNotifications::kActive)
        return;
    ::platform::LocalNotifications::shared().cancel(notificationSerial);
    scheduleRecoveryReminder();
    scheduleExpeditionReminder();
}

bool AppController::openUrl(const std::string& url, const std::string& sourceApplication,
                            const std::string& /*annotation*/)
{
    return ::platform::SocialPlugin::shared().openUrl(url, sourceApplication);
}

std::map<std::string, std::string> AppController::parseQueryString(const std::string& text)
{
    std::map<std::string, std::string> result;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        std::string::size_type end = text.find('&', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = text.substr(start, end - start);
        const std::string::size_type equals = part.find('=');
        if (equals != std::string::npos) {
            const std::string value = part.substr(equals + 1, part.find('=', equals + 1) - equals - 1);
            result[urlDecode(part.substr(0, equals).c_str())] = urlDecode(value.c_str());
        }
        start = end + 1;
    }
    return result;
}

void AppController::renumberIconBadgesOfPendingNotifications()
{
    ::platform::LocalNotifications& centre = ::platform::LocalNotifications::shared();
    centre.setBadgeNumber(1);
    centre.setBadgeNumber(0);
    renumberNotificationBadges();
}

int getNetworkStatus()
{
    return s_appControllerNetworkStatus;
}

void setNetworkStatus()
{
    switch (::platform::Reachability::shared().currentStatus()) {
    case ::platform::Reachability::kReachableViaWiFi: s_appControllerNetworkStatus = 1; break;
    case ::platform::Reachability::kReachableViaWWAN: s_appControllerNetworkStatus = 2; break;
    default: s_appControllerNetworkStatus = 0; break;
    }
}

void clearNotificationBadge()
{
    ::platform::LocalNotifications& centre = ::platform::LocalNotifications::shared();
    centre.setBadgeNumber(1);
    centre.cancelAll();
    centre.setBadgeNumber(0);
}

void scheduleReminderNotification(int seconds, const std::string& text, int tag)
{
    cancelReminderNotifications(tag);
    ::platform::LocalNotification notification;
    notification.fireAfterSeconds = static_cast<double>(seconds);
    notification.timeZone = "default";
    notification.repeatInterval = 0;
    notification.alertBody = text;
    notification.userInfo["tag"] = std::to_string(tag);
    notification.defaultSound = true;
    ::platform::LocalNotifications::shared().schedule(notification);
}

void cancelReminderNotifications(int tag)
{
    ::platform::LocalNotifications::shared().cancelIf(
        [tag](const ::platform::LocalNotification& n) { return appControllerHasTag(n, tag); });
}

void setRecoveryReminderScheduler(std::function<void()> scheduler)
{
    appControllerRecoveryScheduler() = std::move(scheduler);
}

void scheduleRecoveryReminder()
{
    if (appControllerRecoveryScheduler())
        appControllerRecoveryScheduler()();
}

void setExpeditionReminderSource(std::function<std::vector<ExpeditionReminderEntry>()> source)
{
    appControllerExpeditionSource() = std::move(source);
}

void scheduleExpeditionReminder()
{
    cancelReminderNotifications(kAppControllerExpeditionTag);
    if ((UserConfigInfo::shared()->getOption20() & kAppControllerExpeditionBit) == 0)
        return;
    const std::string text = TextManager::shared()->getText("expedition_pn");
    if (!appControllerExpeditionSource())
        return;
    const std::int64_t now = getServerTime();
    std::int64_t least = 0;
    for (const ExpeditionReminderEntry& entry : appControllerExpeditionSource()()) {
        if (entry.state != 2 || !entry.hasMaster)
            continue;
        const std::int64_t remaining = entry.endTime - now;
        if (remaining <= 0 || remaining > entry.duration)
            continue;
        if (least == 0 || remaining < least)
            least = remaining;
    }
    if (least > 0)
        scheduleReminderNotification(static_cast<int>(least), text, kAppControllerExpeditionTag);
}
