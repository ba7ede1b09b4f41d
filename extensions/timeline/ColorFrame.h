#pragma once

#include "engine/ccTypes.h"
#include "extensions/timeline/Frame.h"

#include <cstdint>

namespace studio::timeline {

/// Sets the opacity and colour of a node that has them, interpolated per channel towards the
/// next key frame. A node without colour support is left alone.
class ColorFrame : public Frame {
public:
    static ColorFrame* create();

    void onEnter(Frame* nextFrame) override;
    void apply(float percent) override;
    Frame* clone() override;

    void setAlpha(uint8_t alpha) { m_alpha = alpha; }
    uint8_t getAlpha() const { return m_alpha; }
    void setColor(const engine::ccColor3B& color) { m_color = color; }
    const engine::ccColor3B& getColor() const { return m_color; }

private:
    uint8_t m_alpha = 255;
    engine::ccColor3B m_color{255, 255, 255};
    int m_betweenAlpha = 0;
    int m_betweenRed = 0;
    int m_betweenGreen = 0;
    int m_betweenBlue = 0;
};

}  // namespace studio::timeline
