#include "engine/layers_scenes/CCLayerGradient.h"

#include "engine/CCDirector.h"

#include <cmath>

namespace engine {

namespace {

template <typename... Args>
CCLayerGradient* make(Args... args)
{
    CCLayerGradient* layer = new CCLayerGradient();
    bool ok = false;
    if constexpr (sizeof...(Args) == 0)
        ok = layer->init();
    else
        ok = layer->initWithColor(args...);
    if (!ok) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

} // namespace

CCLayerGradient* CCLayerGradient::create() { return make(); }

CCLayerGradient* CCLayerGradient::create(const ccColor4B& start, const ccColor4B& end)
{
    return make(start, end);
}

CCLayerGradient* CCLayerGradient::create(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector)
{
    return make(start, end, vector);
}

bool CCLayerGradient::init()
{
    return initWithColor(ccc4(0, 0, 0, 255), ccc4(0, 0, 0, 255));
}

bool CCLayerGradient::initWithColor(const ccColor4B& start, const ccColor4B& end)
{
    return initWithColor(start, end, CCPoint(0.0f, -1.0f));
}

bool CCLayerGradient::initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector)
{
    m_endColor = ccc3(end.r, end.g, end.b);
    m_endOpacity = end.a;
    m_startOpacity = start.a;
    m_alongVector = vector;
    m_compressedInterpolation = true;
    const CCSize& size = CCDirector::sharedDirector()->getWinSize();
    return CCLayerColor::initWithColor(ccc4(start.r, start.g, start.b, 255), size.width, size.height);
}

void CCLayerGradient::updateColor()
{
    CCLayerColor::updateColor();

    const float h = std::sqrt(m_alongVector.x * m_alongVector.x + m_alongVector.y * m_alongVector.y);
    if (h == 0.0f)
        return;

    const float c = 1.4142135f;
    CCPoint u(m_alongVector.x / h, m_alongVector.y / h);
    if (m_compressedInterpolation) {
        const float factor = c / (std::fabs(u.x) + std::fabs(u.y));
        u = CCPoint(u.x * factor, u.y * factor);
    }

    const float opacity = m_displayedOpacity / 255.0f;
    const ccColor4F S{m_displayedColor.r / 255.0f, m_displayedColor.g / 255.0f, m_displayedColor.b / 255.0f,
                      opacity * m_startOpacity / 255.0f};
    const ccColor4F E{m_endColor.r / 255.0f, m_endColor.g / 255.0f, m_endColor.b / 255.0f,
                      opacity * m_endOpacity / 255.0f};

    const float weights[4] = {
        (c + u.x + u.y) / (2.0f * c),
        (c - u.x + u.y) / (2.0f * c),
        (c + u.x - u.y) / (2.0f * c),
        (c - u.x - u.y) / (2.0f * c),
    };
    for (int i = 0; i < 4; ++i) {
        const float w = weights[i];
        m_squareColors[i] = ccColor4F{E.r + (S.r - E.r) * w, E.g + (S.g - E.g) * w, E.b + (S.b - E.b) * w,
                                      E.a + (S.a - E.a) * w};
    }
}

const ccColor3B& CCLayerGradient::getStartColor() { return m_realColor; }
void CCLayerGradient::setStartColor(const ccColor3B& color) { setColor(color); }
const ccColor3B& CCLayerGradient::getEndColor() { return m_endColor; }

void CCLayerGradient::setEndColor(const ccColor3B& color)
{
    m_endColor = color;
    updateColor();
}

uint8_t CCLayerGradient::getStartOpacity() { return m_startOpacity; }

void CCLayerGradient::setStartOpacity(uint8_t opacity)
{
    m_startOpacity = opacity;
    updateColor();
}

uint8_t CCLayerGradient::getEndOpacity() { return m_endOpacity; }

void CCLayerGradient::setEndOpacity(uint8_t opacity)
{
    m_endOpacity = opacity;
    updateColor();
}

const CCPoint& CCLayerGradient::getVector() { return m_alongVector; }

void CCLayerGradient::setVector(const CCPoint& vector)
{
    m_alongVector = vector;
    updateColor();
}

void CCLayerGradient::setCompressedInterpolation(bool compressed)
{
    m_compressedInterpolation = compressed;
    updateColor();
}

bool CCLayerGradient::isCompressedInterpolation() { return m_compressedInterpolation; }

} // namespace engine
