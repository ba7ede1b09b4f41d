#pragma once
// A rectangle outline of one or more one-point lines: each further line lies half a point
// inside the one before, so the lines form a frame `lineCount` pixels thick inside the
// rectangle. The rectangle is in layout coordinates (top-left corner, y downward).

#include "engine/CCNode.h"
#include "engine/ccTypes.h"

class GlDrawRect : public engine::CCNode {
public:
    // `colour` is 0xBBGGRR (red in the low byte). Autoreleased.
    static GlDrawRect* create(unsigned int colour, float x, float y, float width, float height, float lineCount);

    void draw() override;

    const engine::ccColor3B& getColor() const { return m_color; }
    float getLineCount() const { return m_lineCount; }

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
    engine::ccColor3B m_color{0, 0, 0};
    float m_lineCount = 0.0f;
};

// A GlDrawRect on the shared layer at z-order 0; null for a refused layer index.
GlDrawRect* gl_draw_rect_new(int layerIndex, float lineCount, unsigned int colour, float x, float y, float width,
                             float height);
