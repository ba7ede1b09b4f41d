#pragma once
// A button whose label switches between two label nodes.

#include "engine/CCObject.h"

namespace engine {
class CCNode;
}
class SpriteButton;

class SwitchLabelButton : public engine::CCObject {
public:
    // Autoreleased; selects `index` at once. Nothing is retained: the layer owns the nodes.
    static SwitchLabelButton* create(SpriteButton* button, engine::CCNode* first, engine::CCNode* second, int index);
    // Shows the label of the index (0 or 1), hides the other and makes it the button's overlay.
    void select(int index);
    int getIndex() const { return m_index; }

private:
    SwitchLabelButton() = default;

    SpriteButton* m_button = nullptr;
    engine::CCNode* m_labels[2] = {nullptr, nullptr};
    int m_index = 0;
};
