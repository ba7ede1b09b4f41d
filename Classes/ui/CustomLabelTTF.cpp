#include "Classes/ui/CustomLabelTTF.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"


engine::CCPoint designToLayerPoint(int layerIndex, float x, float y)
{
    return convertTopLeftInNode(GameLayer::shared()->getLayer(layerIndex), x, y);
}

engine::CCPoint designToBaseLayerPoint(const engine::CCPoint& point) { return designToLayerPoint(0, point.x, point.y); }

CustomLabelTTF* CustomLabelTTF::create(int layerIndex, const std::string& text, const std::string& fontName,
                                       const engine::CCRect& rect, int alignment, float fontSize)
{
    CustomLabelTTF* label = new CustomLabelTTF();
    label->initWithString(text.c_str(), fontName.c_str(), fontSize, rect.size, engine::kCCTextAlignmentLeft,
                          engine::kCCVerticalTextAlignmentTop);
    label->m_layerIndex = layerIndex;
    label->m_alignment = alignment;
    label->setPosition(rect.origin.x, rect.origin.y);
    label->autorelease();
    return label;
}

void CustomLabelTTF::setPosition(float x, float y)
{
    m_rect = engine::CCRect(x, y, getDimensions().width, getDimensions().height);
    const float w = m_rect.size.width;
    const float h = m_rect.size.height;
    const float halfW = static_cast<float>(static_cast<int>(w / 2));
    const float halfH = static_cast<float>(static_cast<int>(h / 2));
    struct Placement {
        float ax, ay;
        engine::CCTextAlignment h;
        engine::CCVerticalTextAlignment v;
        float px, py;
    };
    using engine::kCCTextAlignmentCenter;
    using engine::kCCTextAlignmentLeft;
    using engine::kCCTextAlignmentRight;
    using engine::kCCVerticalTextAlignmentBottom;
    using engine::kCCVerticalTextAlignmentCenter;
    using engine::kCCVerticalTextAlignmentTop;
    Placement p{0, 1, kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop, x, y};
    switch (m_alignment) {
    case 2: p = {0.5f, 1, kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop, x + halfW, y}; break;
    case 3: p = {1, 1, kCCTextAlignmentRight, kCCVerticalTextAlignmentTop, x + w, y}; break;
    case 4: p = {0, 0.5f, kCCTextAlignmentLeft, kCCVerticalTextAlignmentCenter, x, y + halfH}; break;
    case 5: p = {0.5f, 0.5f, kCCTextAlignmentCenter, kCCVerticalTextAlignmentCenter, x + halfW, y + halfH}; break;
    case 6: p = {1, 0.5f, kCCTextAlignmentRight, kCCVerticalTextAlignmentCenter, x + w, y + halfH}; break;
    case 7: p = {0, 0, kCCTextAlignmentLeft, kCCVerticalTextAlignmentBottom, x, y + h}; break;
    case 8: p = {0.5f, 0, kCCTextAlignmentCenter, kCCVerticalTextAlignmentBottom, x + halfW, y + h}; break;
    case 9: p = {1, 0, kCCTextAlignmentRight, kCCVerticalTextAlignmentBottom, x + w, y + h}; break;
    default: break;
    }
    setAnchorPoint(engine::CCPoint(p.ax, p.ay));
    setHorizontalAlignment(p.h);
    setVerticalAlignment(p.v);
    engine::CCLabelTTF::setPosition(designToLayerPoint(m_layerIndex, p.px, p.py));
}
