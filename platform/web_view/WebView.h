#pragma once
// The native web view the web-view screens show their pages in. Nothing is fetched or drawn
// here: the view records the page it was asked to show, its frame, and its closing, so tests
// see what a screen opened.

#include <string>
#include <vector>

namespace platform {

class WebView {
public:
    static WebView& shared();

    // Shows the page in the frame (points, origin top left); a page shown before is replaced.
    void open(const std::string& url, float x, float y, float width, float height);
    void close();

    bool isOpen() const { return m_open; }
    const std::string& currentUrl() const { return m_url; }
    // "open:<url>" and "close", in order.
    const std::vector<std::string>& calls() const { return m_calls; }
    // The frame of the page shown last: x, y, width, height.
    const std::vector<float>& frame() const { return m_frame; }

    void reset();

private:
    bool m_open = false;
    std::string m_url;
    std::vector<float> m_frame;
    std::vector<std::string> m_calls;
};

}  // namespace platform
