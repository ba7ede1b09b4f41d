#pragma once
// One finger on the screen, from the moment it goes down until it is lifted or cancelled.
// The GL view owns one per active finger and refreshes it for every platform event.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {

class CCTouch : public CCObject {
public:
    CCTouch() = default;

    // Called by the GL view with view coordinates (design points, origin top left).
    // The first call also fixes the start point.
    void setTouchInfo(int id, float x, float y, float force);

    int getID() const { return m_id; }
    // In GL coordinates (origin bottom left), through the director.
    CCPoint getLocation() const;
    CCPoint getPreviousLocation() const;
    CCPoint getStartLocation() const;
    const CCPoint& getLocationInView() const { return m_point; }
    const CCPoint& getPreviousLocationInView() const { return m_prevPoint; }
    const CCPoint& getStartLocationInView() const { return m_startPoint; }
    CCPoint getDelta() const;
    // Pressure of the last update; 0 when the platform reports none, and at the end.
    float getForce() const { return m_force; }

private:
    int m_id = 0;
    bool m_startPointCaptured = false;
    CCPoint m_startPoint;
    CCPoint m_point;
    CCPoint m_prevPoint;
    float m_force = 0.0f;
};

} // namespace engine
