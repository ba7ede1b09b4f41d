#include "Classes/app/TouchInfo.h"

#include <cmath>

using engine::CCPoint;

TouchInfo* TouchInfo::create(int id, const CCPoint& first, uint32_t startTime, float force)
{
    TouchInfo* info = new TouchInfo();
    info->m_id = id;
    info->m_startTime = startTime;
    info->m_force = force;
    info->m_points.push_back(first);
    info->autorelease();
    return info;
}

TouchInfo* TouchInfo::createFiller()
{
    TouchInfo* info = new TouchInfo();
    info->autorelease();
    return info;
}

void TouchInfo::addPoint(const CCPoint& point)
{
    if (m_points.size() >= kMaxPoints)
        m_points.pop_front();
    m_points.push_back(point);
}

CCPoint TouchInfo::getFirstPoint() const
{
    return m_points.empty() ? CCPoint(0, 0) : m_points.front();
}

CCPoint TouchInfo::getLastPoint() const
{
    return m_points.empty() ? CCPoint(0, 0) : m_points.back();
}

float TouchInfo::getDistance() const
{
    CCPoint a = getFirstPoint();
    CCPoint b = getLastPoint();
    return std::hypot(b.x - a.x, b.y - a.y);
}

int TouchInfo::getDirection(float t) const
{
    if (m_points.empty())
        return 0;
    CCPoint a = getFirstPoint();
    CCPoint b = getLastPoint();
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    int flags = 0;
    if (dx <= -t)
        flags |= 4;
    else if (dx >= t)
        flags |= 8;
    if (dy <= -t)
        flags |= 1;
    else if (dy >= t)
        flags |= 2;
    return flags;
}
