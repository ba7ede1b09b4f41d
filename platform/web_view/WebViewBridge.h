#pragma once
// The bridge object of the web-view screens: it owns the platform web view and takes its zoom
// settings. Here it only records what it was told, in order, as "scale:<s>",
// "transform:<s>" and "range:<min>:<max>".

#include <string>
#include <vector>

namespace platform {

class WebViewBridge {
public:
    static WebViewBridge& shared();

    void setViewScale(float scale);
    void setViewScaleTransform(float scale);
    void setViewScaleRange(float minimum, float maximum);

    float getViewScale() const { return m_scale; }
    const std::vector<std::string>& calls() const { return m_calls; }
    void reset();

private:
    float m_scale = 1.0f;
    std::vector<std::string> m_calls;
};

}  // namespace platform
