#pragma once
// One parsed row of a layout table: the rectangle (x, y, width, height) in design points with y
// from the top, the font size of labels placed there, the entry name and the optional image.
// Rows are made by the row adder, offered to the scene's row hook and then entered into the
// registry as a LayoutCache.

#include "engine/CCObject.h"

#include <string>

class LayoutControl : public engine::CCObject {
public:
    // Empty and autoreleased.
    static LayoutControl* create();

    virtual std::string getImageName() const { return m_imageName; }
    virtual void setImageName(const std::string& name) { m_imageName = name; }

    // Fills the row from one line of a table: comma-separated tokens, a run of commas being one
    // separator; x, y, width, height, font size, name, image. Everything from the first carriage
    // return on is ignored. A missing or non-numeric number reads as 0; a row of fewer than six
    // tokens leaves the name as it was. The row keeps copies of the tokens.
    void parse(const std::string& line);
    // Whether the last parse found a name (a row of six tokens or more).
    bool hasName() const { return m_hasName; }

    float getX() const { return m_x; }
    float getY() const { return m_y; }
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }
    int getFontSize() const { return m_fontSize; }
    const std::string& getName() const { return m_name; }
    LayoutControl* setX(float x)
    {
        m_x = x;
        return this;
    }
    LayoutControl* setY(float y)
    {
        m_y = y;
        return this;
    }
    LayoutControl* setHeight(float height)
    {
        m_height = height;
        return this;
    }
    void setName(const std::string& name) { m_name = name; }

    // The leading number of the text (after blanks and a '+'), 0 when it starts with none; a
    // value that does not fit a float or an int reads as 0.
    static float parseFloat(const char* begin, const char* end);
    static int parseInt(const char* begin, const char* end);

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
    int m_fontSize = 0;
    std::string m_name;
    std::string m_imageName;
    bool m_hasName = false;
};
