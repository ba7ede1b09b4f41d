#pragma once
// The native web view part of the web-view screens: whether it is open (1) or closed (2), and
// its closing. The native view hears the close message through the closer its screen installs.

#include <functional>

class WebViewCommon {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;

    void setOpened(std::function<void()> closer)
    {
        m_closer = std::move(closer);
        m_state = kOpen;
    }
    // Sends the close message when the view is open; closed afterwards.
    void closeWebView()
    {
        if (m_state != kOpen)
            return;
        if (m_closer)
            m_closer();
        m_state = kClosed;
    }
    bool isWebViewOpen() const { return m_state == kOpen; }
    int getState() const { return m_state; }

private:
    std::function<void()> m_closer;
    int m_state = 0;
};
