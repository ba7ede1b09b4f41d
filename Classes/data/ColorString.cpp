#include "Classes/data/ColorString.h"

#include "engine/label_nodes/CCLabelTTF.h"

ColorString::ColorString(const std::string& textValue, const engine::ccColor3B& colorValue, int size, int firstValue,
                         int secondValue)
    : fontSize(size), first(firstValue), second(secondValue), text(textValue), color(colorValue)
{
}

ColorString::~ColorString()
{
    if (label != nullptr) label->release();
    label = nullptr;
}

ColorString* ColorString::create(const std::string& textValue, const engine::ccColor3B& colorValue, int size,
                                 int firstValue, int secondValue)
{
    ColorString* piece = new ColorString(textValue, colorValue, size, firstValue, secondValue);
    piece->autorelease();
    return piece;
}

const std::string& ColorString::getText()
{
    return text;
}

void ColorString::setText(const std::string& value)
{
    text = value;
}

const engine::ccColor3B& ColorString::getColor()
{
    return color;
}

void ColorString::setColor(const engine::ccColor3B& value)
{
    color = value;
}

void ColorString::setLabel(engine::CCLabelTTF* value)
{
    if (value != nullptr) value->retain();
    if (label != nullptr) label->release();
    label = value;
}
