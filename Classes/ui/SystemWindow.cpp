#include "Classes/ui/SystemWindow.h"

#include "Classes/ui/CustomLabelTTF.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/LayerUtils.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCSprite.h"

namespace {
const engine::CCPoint kSystemWindowAnchor(0.0f, 1.0f);
}

SystemWindow::SystemWindow(int layerIndex, float x, float y, float width, float height)
    : m_x(x), m_y(y), m_width(width), m_height(height), m_layerIndex(layerIndex), m_parts(new engine::CCArray())
{
}

SystemWindow::~SystemWindow()
{
    m_parts->release();
}

SystemWindow* SystemWindow::create(int layerIndex, float x, float y, float width, float height)
{
    SystemWindow* window = new SystemWindow(layerIndex, x, y, width, height);
    window->autorelease();
    return window;
}

void SystemWindow::buildFrame()
{
    // Loaded first so that its width sets the border for every other part.
    engine::CCSprite* rt = addImageSprite("image/ui/window/window_corner_rt.png", m_layerIndex, 0,
                                          kSystemWindowAnchor, m_x, m_y, -1, -1);
    const int v = rt ? getScaledWidth(rt) : 0;
    const int c = static_cast<int>(m_x + static_cast<float>(v));
    const int d = static_cast<int>(m_y + static_cast<float>(v));
    const int w = static_cast<int>(m_width - 2.0f * static_cast<float>(v));
    const int h = static_cast<int>(m_height - 2.0f * static_cast<float>(v));
    struct Placed {
        const char* path;
        int x, y, width, height;  // -1: natural size
    };
    const Placed pieces[] = {
        {"image/ui/window/window_base.png", c, d, w, h},
        {"image/ui/window/window_line_left.png", c - v, d, -1, h},
        {"image/ui/window/window_line_right.png", c + w, d, -1, h},
        {"image/ui/window/window_line_top.png", c, d - v, w, -1},
        {"image/ui/window/window_line_bottom.png", c, d + h, w, -1},
        {"image/ui/window/window_corner_lt.png", c - v, d - v, -1, -1},
        {nullptr, c + w, d - v, -1, -1},  // the top-right corner, made above
        {"image/ui/window/window_corner_lb.png", c - v, d + h, -1, -1},
        {"image/ui/window/window_corner_rb.png", c + w, d + h, -1, -1},
    };
    for (const Placed& piece : pieces) {
        engine::CCSprite* sprite = nullptr;
        if (piece.path) {
            sprite = addImageSprite(piece.path, m_layerIndex, 0, kSystemWindowAnchor, static_cast<float>(piece.x),
                                    static_cast<float>(piece.y), static_cast<float>(piece.width),
                                    static_cast<float>(piece.height));
        } else if (rt) {
            sprite = rt;
            rt->setPosition(designToLayerPoint(m_layerIndex, static_cast<float>(piece.x), static_cast<float>(piece.y)));
        }
        if (sprite)
            m_parts->addObject(sprite);
    }
}

SystemWindow* addSystemWindow(int layerIndex, float x, float y, float width, float height)
{
    SystemWindow* window = SystemWindow::create(layerIndex, x, y, width, height);
    window->buildFrame();
    return window;
}
