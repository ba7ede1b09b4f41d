#pragma once
// One glyph of a bitmap font: its character (one byte), its rectangle in the font texture
// (pixels) and where it is drawn relative to the pen and how far the pen moves after it.

#include "engine/CCObject.h"

#include <string>

class FontInfo : public engine::CCObject {
public:
    // Autoreleased.
    static FontInfo* create();

    std::string character;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float xAdvance = 0.0f;
};
