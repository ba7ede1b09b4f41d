#include "Classes/ui/SystemBar.h"

#include "Classes/app/NetworkStatus.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SpriteFunctions.h"
#include "platform/battery/BatteryMonitor.h"
#include "platform/clock/DeviceClock.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <cstdio>
#include <ctime>

namespace {
SystemBar* g_systemBar = nullptr;
constexpr int kSystemBarClockFont = 27;
const engine::CCPoint kSystemBarTopLeft(0.0f, 1.0f);

engine::CCSprite* systemBarSprite(engine::CCSpriteBatchNode* batch, const char* frame, float x, float y,
                                  float width = -1.0f, float height = -1.0f)
{
    // The sprite takes the layout point itself.
    return addSpriteFromFrame(batch, frame, 0, kSystemBarTopLeft, x, y, width, height);
}

bool systemBarCharging()
{
    return platform::BatteryMonitor::state() != platform::BatteryMonitor::State::Unplugged;
}
} // namespace

std::string formatSystemBarClock(std::int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    ::localtime_r(&t, &local);
    char text[16];
    std::snprintf(text, sizeof(text), "%d:%02d", local.tm_hour, local.tm_min);
    return text;
}

SystemBar* SystemBar::shared()
{
    if (!g_systemBar)
        g_systemBar = new SystemBar();
    return g_systemBar;
}

void SystemBar::purgeShared()
{
    delete g_systemBar;
    g_systemBar = nullptr;
}

SystemBar::~SystemBar()
{
    if (m_batch)
        m_batch->release();
    if (m_clockLabel)
        m_clockLabel->release();
}

void SystemBar::build()
{
    FileManager::shared()->addSpriteFrames("image/ui/systembar/systembar.plist", "image/ui/systembar/systembar.png");
    if (m_batch) {
        m_batch->removeFromParentAndCleanup(true);
        m_batch->release();
        m_batch = nullptr;
    }
    if (m_clockLabel) {
        m_clockLabel->removeFromParentAndCleanup(true);
        m_clockLabel->release();
        m_clockLabel = nullptr;
    }
    m_gauge = m_chargeIcon = m_signalIcon = nullptr;
    engine::CCTexture2D* texture = loadUiTexture("image/ui/systembar/systembar.png");
    if (!texture)
        return;
    m_batch = engine::CCSpriteBatchNode::createWithTexture(texture, 29);
    m_batch->retain();
    GameLayer::shared()->addChildToLayer(kLayer, 1, m_batch);

    systemBarSprite(m_batch, "sys_barbg.png", 0, 0, 640, 36);
    m_now = platform::DeviceClock::now();
    m_shownTime = m_now;
    m_clockLabel = createNumberLabel(kSystemBarClockFont, kLayer, formatSystemBarClock(m_now),
                                     engine::CCPoint(0.5f, 1.0f), 2, static_cast<float>(getWindowWidth() / 2), 6,
                                     1.0f);
    if (m_clockLabel)
        m_clockLabel->retain();
    m_gauge = systemBarSprite(m_batch, "sys_battery_gauge.png", 580, 6);
    systemBarSprite(m_batch, "sys_battery_frame.png", 574, 4);
    m_chargeIcon = systemBarSprite(m_batch, "sys_charge.png", 625, 4);
    showBattery();
    setSignalIcon(NetworkStatus::get());
}

void SystemBar::showBattery()
{
    m_batteryLevel = platform::BatteryMonitor::level();
    if (m_gauge)
        m_gauge->setScaleX(m_batteryLevel);
    if (m_chargeIcon)
        m_chargeIcon->setVisible(systemBarCharging());
}

void SystemBar::setSignalIcon(int networkType)
{
    if (!m_batch)
        return;
    if (m_signalIcon) {
        m_batch->removeChild(m_signalIcon, true);
        m_signalIcon = nullptr;
    }
    const char* frame = networkType == 2 ? "sys_signal_3.png" : (networkType == 1 ? "sys_wifi_3.png" : "sys_nosignal.png");
    m_signalIcon = systemBarSprite(m_batch, frame, 10, 4);
    m_networkType = networkType;
}

void SystemBar::refresh()
{
    if (!m_batch || !GameLayer::shared()->containsNode(kLayer, m_batch)) {
        build();
        return;
    }
    m_now = platform::DeviceClock::now();
    if (m_now == m_shownTime)
        return;
    m_shownTime = m_now;
    const std::string clock = formatSystemBarClock(m_now);
    if (m_clockLabel && m_clockLabel->getString() != clock)
        m_clockLabel->setString(clock);
    if (platform::BatteryMonitor::level() != m_batteryLevel || (m_chargeIcon && m_chargeIcon->isVisible() != systemBarCharging()))
        showBattery();
    if (NetworkStatus::get() != m_networkType)
        setSignalIcon(NetworkStatus::get());
}
