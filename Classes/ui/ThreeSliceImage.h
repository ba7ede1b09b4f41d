#pragma once
// A horizontal bar of three sprites (left cap, stretched middle, right cap) placed around a
// layout point by a 3 x 3 alignment grid. The sprites are not retained: they belong to the
// layer or batch that shows them.

#include "engine/CCObject.h"

class GameSprite;

class ThreeSliceImage : public engine::CCObject {
public:
    // Autoreleased.
    static ThreeSliceImage* create();

    // Stretches the middle to width minus both caps, places the left cap by the alignment
    // (column: 0 left edge at x, 1 centred on x, 2 right edge at x; row: 0 top at y,
    // 1 centred on y, 2 bottom at y; other values leave it where it is) and lines the
    // middle and the right cap up after it.
    void layout();

    GameSprite* middle = nullptr;
    GameSprite* leftCap = nullptr;
    GameSprite* rightCap = nullptr;
    int layerIndex = 0;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    int alignment = 0;
};
