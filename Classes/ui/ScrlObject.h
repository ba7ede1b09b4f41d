#pragma once
// One cell of a ScrlObjectList. The list keeps the cell's place along the strip in the cell's
// own x and y (setPosition stores them and does not move the node) and tells the cell through
// its hooks where to draw; each kind of cell puts its drawing on a layer and moves it there.

#include "engine/CCGeometry.h"
#include "engine/CCNode.h"

#include <string>

class ScrlObjectList;

class ScrlObject : public engine::CCNode {
public:
    ~ScrlObject() override = default;

    // Stores the place along the list; the node itself stays where it is.
    void setPosition(float x, float y) override;
    void setPosition(const engine::CCPoint& position) override;
    // The base leaves visibility to the kinds of cell.
    void setVisible(bool visible) override;

    // The cell's hit rectangle in window coordinates (y upward).
    virtual engine::CCRect getScrollRect() = 0;
    // The cell's centre on the screen (layout coordinates, y downward) after a scroll.
    virtual void onScreenPosition(float x, float y);
    // One frame of the cell's own animation.
    virtual void onFrame(float dt);
    // The cell left the list's window.
    virtual void onHidden();
    // Placing: the cell puts its drawing on the layer, centred at (x, y) in layout coordinates.
    virtual void onAttach(int layer, float centreX, float centreY, float halfHeight, float height);
    virtual std::string getName() const { return std::string(); }

    ScrlObjectList* getOwner() const { return m_owner; }
    void setOwner(ScrlObjectList* owner) { m_owner = owner; }
    int getState() const { return m_state; }
    void setState(int state) { m_state = state; }
    // -1 until the list places the cell.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    float getX() const { return m_x; }
    float getY() const { return m_y; }
    float getCellWidth() const { return m_width; }
    float getCellHeight() const { return m_height; }
    void setCellSize(float width, float height);
    // The last screen centre the list gave the cell.
    float getScreenX() const { return m_screenX; }
    float getScreenY() const { return m_screenY; }
    void setScreenPosition(float x, float y);
    // A value of the cell's own (a rank, a weight) that lists can compare.
    float getSetting() const { return m_setting; }
    void setSetting(float setting) { m_setting = setting; }

protected:
    ScrlObject() = default;

private:
    ScrlObjectList* m_owner = nullptr;
    int m_state = 0;
    int m_index = -1;
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
    float m_screenX = 0.0f;
    float m_screenY = 0.0f;
    float m_setting = 0.0f;
};
