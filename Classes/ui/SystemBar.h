#pragma once
// The game's own status bar on the never-faded layer 83 of tall screens: the local time, the
// battery gauge with its charging icon, and the network icon. Built at launch when the screen
// kind shows it, refreshed every frame by the scene update, and rebuilt when its layer lost it.
// Main thread only.

#include <cstdint>
#include <string>

namespace engine {
class CCSprite;
class CCSpriteBatchNode;
} // namespace engine

class BitmapLabelEx;

class SystemBar {
public:
    static constexpr int kLayer = 83;

    static SystemBar* shared();
    // Forgets the nodes (their layer was cleared); the next refresh builds again.
    static void purgeShared();

    void build();
    // "sys_signal_3.png" for cellular (2), "sys_wifi_3.png" for Wi-Fi (1), else "sys_nosignal.png".
    void setSignalIcon(int networkType);
    // Rebuilds a lost bar; once a second the clock, battery, charging and signal follow.
    void refresh();

    BitmapLabelEx* getClockLabel() const { return m_clockLabel; }
    engine::CCSpriteBatchNode* getBatch() const { return m_batch; }
    engine::CCSprite* getGauge() const { return m_gauge; }
    engine::CCSprite* getChargeIcon() const { return m_chargeIcon; }
    engine::CCSprite* getSignalIcon() const { return m_signalIcon; }
    int getNetworkType() const { return m_networkType; }
    float getBatteryLevel() const { return m_batteryLevel; }

private:
    SystemBar() = default;
    ~SystemBar();
    void showBattery();

    std::int64_t m_now = 0;
    std::int64_t m_shownTime = 0;
    BitmapLabelEx* m_clockLabel = nullptr;       // retained
    engine::CCSpriteBatchNode* m_batch = nullptr;  // retained
    engine::CCSprite* m_gauge = nullptr;          // in the batch
    engine::CCSprite* m_chargeIcon = nullptr;     // in the batch
    float m_batteryLevel = 0.0f;
    engine::CCSprite* m_signalIcon = nullptr;     // in the batch
    int m_networkType = 0;
};

// "%d:%02d" of the local time.
std::string formatSystemBarClock(std::int64_t seconds);
