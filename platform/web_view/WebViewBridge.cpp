#include "platform/web_view/WebViewBridge.h"

#include <sstream>

namespace platform {

namespace {
std::string webViewBridgeNumber(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}
} // namespace

WebViewBridge& WebViewBridge::shared()
{
    static WebViewBridge bridge;
    return bridge;
}

void WebViewBridge::setViewScale(float scale)
{
    m_scale = scale;
    m_calls.push_back("scale:" + webViewBridgeNumber(scale));
}

void WebViewBridge::setViewScaleTransform(float scale)
{
    m_calls.push_back("transform:" + webViewBridgeNumber(scale));
}

void WebViewBridge::setViewScaleRange(float minimum, float maximum)
{
    m_calls.push_back("range:" + webViewBridgeNumber(minimum) + ":" + webViewBridgeNumber(maximum));
}

void WebViewBridge::reset()
{
    m_scale = 1.0f;
    m_calls.clear();
}

}  // namespace platform
