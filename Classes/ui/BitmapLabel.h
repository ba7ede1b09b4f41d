#pragma once
// The engine's bitmap-font label as screen layouts use it: positions are design points
// (converted to GL on the way in), and it records whether it has been drawn yet.

#include "engine/label_nodes/CCLabelBMFont.h"

class BitmapLabel : public engine::CCLabelBMFont {
public:
    // Autoreleased; null when the font cannot be loaded.
    static BitmapLabel* create(const char* text, const char* fntFile);

    using engine::CCLabelBMFont::setPosition;
    void setPosition(float x, float y) override;
    void draw() override;
    bool isDrawn() const { return m_drawn; }

private:
    bool m_drawn = false;
};
