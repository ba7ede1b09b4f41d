#pragma once
// One entry of the layout registry: the rectangle of a table row after its load offset, in
// design points with y from the top, its label font size and its image name.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

#include <cstdint>
#include <string>

class LayoutControl;

class LayoutCache : public engine::CCObject {
public:
    // Autoreleased; the font size is cut to 16 bits.
    static LayoutCache* create(const engine::CCPoint& position, const engine::CCSize& size, int fontSize,
                               const std::string& imageName);
    static LayoutCache* createFromRow(const LayoutControl& row);
    // The same, owned by the caller (not autoreleased): for loaders that hand it on at once.
    static LayoutCache* newFromRow(const LayoutControl& row);
    // Position (0, 0), size (0, 0), font size 0, no image. Autoreleased.
    static LayoutCache* create() { return create(engine::CCPoint(), engine::CCSize(), 0, ""); }

    virtual const std::string& getImageName() const { return m_imageName; }
    virtual void setImageName(const std::string& name) { m_imageName = name; }

    float getX() const { return m_position.x; }
    float getY() const { return m_position.y; }
    float getWidth() const { return m_size.width; }
    float getHeight() const { return m_size.height; }
    std::uint16_t getFontSize() const { return m_fontSize; }
    const engine::CCPoint& getPosition() const { return m_position; }
    const engine::CCSize& getSize() const { return m_size; }
    void setSize(const engine::CCSize& size) { m_size = size; }
    // Cut to 16 bits, as a row's font size is.
    void setFontSize(int value) { m_fontSize = static_cast<std::uint16_t>(value); }
    engine::CCRect getRect() const { return engine::CCRect(m_position.x, m_position.y, m_size.width, m_size.height); }

    // (x + int(width * ax), y + int(height * |ay - 1|)): ay 1 is the top edge, 0 the bottom.
    engine::CCPoint getPointAt(const engine::CCPoint& anchor) const;
    // The point of a keypad-like alignment code (1 top left ... 5 centre ... 9 bottom right);
    // any other code gives (x, y).
    engine::CCPoint getAlignedPoint(int code) const;

private:
    engine::CCPoint m_position;
    engine::CCSize m_size;
    std::uint16_t m_fontSize = 0;
    std::string m_imageName;
};
