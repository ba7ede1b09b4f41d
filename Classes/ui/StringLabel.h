#pragma once
// One line of TrueType text placed by an alignment code in design coordinates (origin top
// left, y downwards). Codes 1 to 9 name the point of the label's box that lies at the given
// position: rows top, middle, bottom; columns left, centre, right.

#include "engine/ccTypes.h"
#include "engine/label_nodes/CCLabelTTF.h"

#include <functional>
#include <string>

class StringLabel : public engine::CCLabelTTF {
public:
    // Never null: when the engine label does not take the text, up to six labels are made and
    // the last one is returned.
    static StringLabel* create(const std::string& text, const engine::ccColor3B& color, int alignment,
                               const std::string& fontName, int fontSize, float x, float y, float width,
                               float height);

    // A single-line label in `fontName` on the shared layer at the z-order, its font size
    // lowered from fontSize until the text fits the box (not below 8).
    static StringLabel* createFitted(int layerIndex, const std::string& fontName, const std::string& text,
                                     const engine::ccColor3B& color, int alignment, int fontSize, int zOrder, float x,
                                     float y, float boxWidth, float boxHeight);
    // How one attempt of create fills a new label; the engine label's initWithString unless a
    // test set another (null restores it).
    using Initializer = std::function<void(StringLabel* label, const std::string& text, const std::string& fontName,
                                           float fontSize, const engine::CCSize& box)>;
    static void setInitializer(Initializer initializer);

    // The font of the labels the line builder makes; the localised UI font while unset.
    static std::string getCurrentFontName();
    // Answers the name set before (empty when it was unset).
    static std::string setCurrentFontName(const std::string& fontName);

    // Stores the design position and places the label by its alignment.
    void setPositionByAlignment(float x, float y);
    using engine::CCLabelTTF::setPosition;
    void setPosition(float x, float y) override { setPositionByAlignment(x, y); }
    void draw() override;

    // Empties the text and moves the label off the right edge of the window, keeping its y.
    void clearAndMoveRight();

    int getAlignment() const { return m_alignment; }
    void setAlignment(int alignment) { m_alignment = alignment; }
    int getLabelFontSize() const { return m_labelFontSize; }
    float getX() const { return m_x; }
    float getY() const { return m_y; }
    float getLineX() const { return m_lineX; }
    float getLineY() const { return m_lineY; }
    void setLinePosition(float x, float y)
    {
        m_lineX = x;
        m_lineY = y;
    }

    // The centre of a w x h box whose point named by `alignment` lies at (x, y), in design
    // coordinates; codes outside 1 to 9 give (x, y).
    static engine::CCPoint alignedCentre(int alignment, float x, float y, float w, float h);

private:
    int m_alignment = 1;
    int m_labelFontSize = 0;
    float m_x = 0.f;
    float m_y = 0.f;
    float m_lineX = 0.f;
    float m_lineY = 0.f;
};

// The largest font size from fontSize down, while above the minimum, at which the text in the
// font (the current label font when empty) fits the box: wider than the box, or as wide but
// taller, takes one step down. A minimum of 0 or less answers fontSize unmeasured.
int fitFontSize(const std::string& fontName, const std::string& text, const engine::CCSize& box, int fontSize,
                int minimum);
