#include "Classes/ui/ScrlObject.h"

void ScrlObject::setPosition(float x, float y)
{
    m_x = x;
    m_y = y;
}

void ScrlObject::setPosition(const engine::CCPoint& position) { setPosition(position.x, position.y); }

void ScrlObject::setVisible(bool visible) { (void)visible; }

void ScrlObject::onScreenPosition(float x, float y)
{
    (void)x;
    (void)y;
}

void ScrlObject::onFrame(float dt) { (void)dt; }

void ScrlObject::onHidden() {}

void ScrlObject::onAttach(int layer, float centreX, float centreY, float halfHeight, float height)
{
    (void)layer;
    (void)centreX;
    (void)centreY;
    (void)halfHeight;
    (void)height;
}

void ScrlObject::setCellSize(float width, float height)
{
    m_width = width;
    m_height = height;
}

void ScrlObject::setScreenPosition(float x, float y)
{
    m_screenX = x;
    m_screenY = y;
}
