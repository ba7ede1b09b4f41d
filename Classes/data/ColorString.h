#pragma once
// One coloured piece of a formatted text: its text, colour, font size, two further settings of
// the text formatter and the label made for it. The label is the text labels' class (a
// TrueType label); the colour string keeps a reference to it.

#include "engine/CCObject.h"
#include "engine/ccTypes.h"

#include <string>

namespace engine {
class CCLabelTTF;
}

class ColorString : public engine::CCObject {
public:
    ColorString(const std::string& text, const engine::ccColor3B& color, int fontSize, int first, int second);
    ~ColorString() override;

    // Autoreleased; the label is set by whoever lays the piece out.
    static ColorString* create(const std::string& text, const engine::ccColor3B& color, int fontSize, int first,
                               int second);

    virtual const std::string& getText();
    virtual void setText(const std::string& value);
    virtual const engine::ccColor3B& getColor();
    virtual void setColor(const engine::ccColor3B& value);

    int getFontSize() const { return fontSize; }
    int getFirst() const { return first; }
    int getSecond() const { return second; }
    engine::CCLabelTTF* getLabel() const { return label; }
    // Retains the new label before releasing the old one.
    void setLabel(engine::CCLabelTTF* value);

private:
    int fontSize;
    int first;
    int second;
    engine::CCLabelTTF* label = nullptr;
    std::string text;
    engine::ccColor3B color;
};
