#pragma once
// One named entry of a screen layout: a position and size in layout points (origin top left),
// a font size and an image name. `LayoutControl` is an entry read from one row of a layout
// table: "x,y,width,height,font size,image name[,entry name]".

#include "engine/CCObject.h"

#include <cstdint>
#include <string>

class LayoutCache : public engine::CCObject {
public:
    // Position (0, 0), size (0, 0), font size 0, no image. Autoreleased.
    static LayoutCache* create();

    float getX() const { return m_x; }
    float getY() const { return m_y; }
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }
    std::int16_t getFontSize() const { return m_fontSize; }
    const std::string& getImageName() const { return m_imageName; }
    void setPosition(float x, float y)
    {
        m_x = x;
        m_y = y;
    }
    void setSize(float width, float height)
    {
        m_width = width;
        m_height = height;
    }
    void setFontSize(std::int16_t value) { m_fontSize = value; }
    void setImageName(const std::string& name) { m_imageName = name; }

protected:
    LayoutCache() = default;

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
    std::int16_t m_fontSize = 0;
    std::string m_imageName;
};

class LayoutControl : public LayoutCache {
public:
    // The entry of one table row; missing or unreadable numbers are 0, a missing name is "".
    // Autoreleased.
    static LayoutControl* createFromRow(const std::string& row);

    const std::string& getName() const { return m_name; }

private:
    LayoutControl() = default;
    std::string m_name;
};
