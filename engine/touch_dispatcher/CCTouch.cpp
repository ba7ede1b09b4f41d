#include "engine/touch_dispatcher/CCTouch.h"

#include "engine/CCDirector.h"

namespace engine {

void CCTouch::setTouchInfo(int id, float x, float y, float force)
{
    m_id = id;
    m_prevPoint = m_point;
    m_point = CCPoint(x, y);
    if (!m_startPointCaptured) {
        m_startPoint = m_point;
        m_startPointCaptured = true;
    }
    m_force = force;
}

CCPoint CCTouch::getLocation() const
{
    return CCDirector::sharedDirector()->convertToGL(m_point);
}

CCPoint CCTouch::getPreviousLocation() const
{
    return CCDirector::sharedDirector()->convertToGL(m_prevPoint);
}

CCPoint CCTouch::getStartLocation() const
{
    return CCDirector::sharedDirector()->convertToGL(m_startPoint);
}

CCPoint CCTouch::getDelta() const
{
    const CCPoint now = getLocation();
    const CCPoint before = getPreviousLocation();
    return CCPoint(now.x - before.x, now.y - before.y);
}

} // namespace engine
