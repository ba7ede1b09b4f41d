#include "Classes/ui/MarqueeText.h"

#include "Classes/data/text/LocalizationManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GlDrawRect.h"
#include "Classes/ui/StringLabel.h"

#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"

using engine::CCPoint;

namespace {
// The outline of the box: one black line.
constexpr unsigned int kMarqueeTextBoxColour = 0x000000;
constexpr int kMarqueeTextAlignment = 4;
constexpr float kMarqueeTextEnter = 1.5f;
constexpr float kMarqueeTextRest = 3.0f;
constexpr float kMarqueeTextSecondsPerPoint = 0.05f;
} // namespace

StringLabel* showMarqueeText(const std::string& text, int layerIndex, float x, float y, float width, float height,
                             int fontSize)
{
    GameLayer* layers = GameLayer::shared();
    if (!layers->getLayer(layerIndex))
        return nullptr;
    gl_draw_rect_new(layerIndex, 1.0f, kMarqueeTextBoxColour, x, y, width, height);
    layers->setLayerClipRect(layerIndex, x, y, width, height);
    StringLabel* label = StringLabel::create(text, engine::ccc3(255, 255, 255), kMarqueeTextAlignment,
                                             LocalizationManager::shared()->getFontName(), fontSize, x, y, 0, 0);
    layers->addChildToLayer(layerIndex, 0, label);
    const float w = label->getContentSize().width;
    // Layout offsets along x are the same in engine coordinates.
    const CCPoint home = label->getPosition();
    const CCPoint right(home.x + width, home.y);
    const CCPoint end(home.x + width - w, home.y);
    label->runAction(engine::CCRepeatForever::create(engine::CCSequence::create(
        engine::CCPlace::create(right),
        engine::CCEaseOut::create(engine::CCMoveTo::create(kMarqueeTextEnter, home), 3.5f),
        engine::CCDelayTime::create(kMarqueeTextRest),
        engine::CCMoveTo::create(w * kMarqueeTextSecondsPerPoint, end), engine::CCDelayTime::create(kMarqueeTextRest))));
    return label;
}
