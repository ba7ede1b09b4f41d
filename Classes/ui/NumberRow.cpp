#include "Classes/ui/NumberRow.h"

#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/LayerUtils.h"

#include "engine/CCNode.h"

#include <string>

namespace {

// Puts the node's left edge at `left`, whatever its anchor; answers its displayed width.
float numberRowPlaceLeft(engine::CCNode* node, float width, float left)
{
    node->setPosition(left + width * node->getAnchorPoint().x, node->getPositionY());
    return width;
}

} // namespace

float NumberRow::update(const std::array<int, 4>& values)
{
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Pair& pair = pairs[i];
        if (pair.label) {
            const std::string text = std::to_string(values[i]);
            if (pair.label->getString() != text)
                pair.label->setString(text);
        }
        const bool shown = i == 3 || pair.shown;
        if (pair.icon)
            pair.icon->setVisible(shown);
        if (pair.label)
            pair.label->setVisible(shown);
    }

    Pair& last = pairs[3];
    float x = 0.0f;
    if (last.icon) {
        const float width = static_cast<float>(getScaledWidth(last.icon));
        x = last.icon->getPositionX() - width * last.icon->getAnchorPoint().x;
    }
    if (last.label) {
        const float width = last.label->sumGlyphWidths();
        x -= width;
        numberRowPlaceLeft(last.label, width, x);
    }
    for (int i = 2; i >= 0; --i) {
        Pair& pair = pairs[static_cast<std::size_t>(i)];
        if (!pair.shown)
            continue;
        if (pair.icon) {
            const float width = static_cast<float>(getScaledWidth(pair.icon));
            x -= width;
            numberRowPlaceLeft(pair.icon, width, x);
        }
        if (pair.label) {
            const float width = pair.label->sumGlyphWidths();
            x -= width;
            numberRowPlaceLeft(pair.label, width, x);
        }
    }
    if (trailing)
        trailing->setPosition(x, trailing->getPositionY());
    return x;
}
