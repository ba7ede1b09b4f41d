#include "engine/platform/UIApplication.h"

namespace engine {

UIApplication* UIApplication::shared()
{
    static UIApplication application;
    return &application;
}

bool UIApplication::launch(UIApplicationDelegate* delegate)
{
    if (m_state != kNotRunning || !delegate)
        return false;
    m_delegate = delegate;
    if (!delegate->applicationDidFinishLaunching()) {
        m_delegate = nullptr;
        return false;
    }
    m_state = kInactive;
    becomeActive();
    return true;
}

void UIApplication::resignActive()
{
    if (m_state != kActive)
        return;
    m_state = kInactive;
    m_delegate->applicationWillResignActive();
}

void UIApplication::becomeActive()
{
    if (m_state != kInactive)
        return;
    m_state = kActive;
    m_delegate->applicationDidBecomeActive();
}

void UIApplication::enterBackground()
{
    resignActive();
    if (m_state != kInactive)
        return;
    m_state = kBackground;
    m_delegate->applicationDidEnterBackground();
}

void UIApplication::enterForeground()
{
    if (m_state != kBackground)
        return;
    m_state = kInactive;
    m_delegate->applicationWillEnterForeground();
    becomeActive();
}

void UIApplication::reset()
{
    m_delegate = nullptr;
    m_state = kNotRunning;
}

} // namespace engine
