#include "platform/web_view/WebView.h"

namespace platform {

WebView& WebView::shared()
{
    static WebView view;
    return view;
}

void WebView::open(const std::string& url, float x, float y, float width, float height)
{
    m_open = true;
    m_url = url;
    m_frame = {x, y, width, height};
    m_calls.push_back("open:" + url);
}

void WebView::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_calls.push_back("close");
}

void WebView::reset()
{
    *this = WebView();
}

}  // namespace platform
