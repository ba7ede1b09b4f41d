#pragma once
// The unit widget of the unit lists, as far as its parts are taken off the screen again: each
// part was drawn into a shared batch node of the widget's layer (or onto the layer itself),
// and `detachParts` removes every part that is present and forgets it. The unit screens fill
// the parts when they build the widget.

#include "engine/CCObject.h"

namespace engine {
class CCArray;
class CCNode;
} // namespace engine
class BitmapLabelEx;
class SpriteButton;

class UnitUI : public engine::CCObject {
public:
    // Sprites and nodes belong to their batch node or layer; the button, the two bitmap labels
    // and the sprite array are retained by the widget.
    struct Parts {
        engine::CCNode* standFrame = nullptr;
        engine::CCNode* standFramePressed = nullptr;
        engine::CCNode* layerNode = nullptr;
        engine::CCNode* sprites[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
        engine::CCNode* labelSprite = nullptr;
        engine::CCNode* newMark = nullptr;
        engine::CCNode* statusBadge = nullptr;
        engine::CCNode* extraSprite = nullptr;
        engine::CCNode* expeditionMark = nullptr;
        engine::CCNode* commonMark = nullptr;
        engine::CCNode* secondLayerNode = nullptr;
        engine::CCNode* lastSprite = nullptr;
    };

    static UnitUI* create();
    ~UnitUI() override;

    Parts& parts() { return m_parts; }
    void setButton(SpriteButton* button);
    void setFirstLabel(BitmapLabelEx* label);
    void setSecondLabel(BitmapLabelEx* label);
    void setSpriteArray(engine::CCArray* sprites);
    SpriteButton* getButton() const { return m_button; }
    BitmapLabelEx* getFirstLabel() const { return m_firstLabel; }
    BitmapLabelEx* getSecondLabel() const { return m_secondLabel; }
    engine::CCArray* getSpriteArray() const { return m_spriteArray; }

    // Removes every present part (with clean-up) from the batch node or layer it was drawn
    // into, for a widget built on `layerIndex` at `zOrder`, and clears the references; a
    // second call removes nothing.
    static void detachParts(UnitUI* widget, int layerIndex, int zOrder);

private:
    UnitUI() = default;

    Parts m_parts;
    SpriteButton* m_button = nullptr;        // retained
    BitmapLabelEx* m_firstLabel = nullptr;   // retained
    BitmapLabelEx* m_secondLabel = nullptr;  // retained
    engine::CCArray* m_spriteArray = nullptr;  // retained
};
