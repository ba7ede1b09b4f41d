#pragma once
// The gesture layer's record of one touch: its id (-1 for a filler record), its start time in
// milliseconds of processor time, the dragging, long-pressed and ended flags, the locations it
// passed (view coordinates, at most 100, the oldest dropped first) and its last force.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

#include <cstdint>
#include <deque>

class TouchInfo : public engine::CCObject {
public:
    static constexpr size_t kMaxPoints = 100;

    // Autoreleased. A filler record has id -1 and no points.
    static TouchInfo* create(int id, const engine::CCPoint& first, uint32_t startTime, float force);
    static TouchInfo* createFiller();

    int getId() const { return m_id; }
    uint32_t getStartTime() const { return m_startTime; }
    bool isDragging() const { return m_dragging; }
    void setDragging(bool on) { m_dragging = on; }
    bool isLongPressed() const { return m_longPressed; }
    void setLongPressed(bool on) { m_longPressed = on; }
    bool isEnded() const { return m_ended; }
    void setEnded(bool on) { m_ended = on; }
    float getForce() const { return m_force; }
    void setForce(float force) { m_force = force; }

    void addPoint(const engine::CCPoint& point);
    const std::deque<engine::CCPoint>& getPoints() const { return m_points; }
    engine::CCPoint getFirstPoint() const;
    // (0, 0) when nothing is recorded.
    engine::CCPoint getLastPoint() const;
    // Distance between the first and the last location.
    float getDistance() const;

    // Direction flags of the movement from the first to the last location against the
    // threshold t: 4 left (dx <= -t), else 8 right (dx >= t); plus 1 up (dy <= -t), else 2 down.
    int getDirection(float t) const;
    int getSwipeDirection(float t) const { return getDirection(t); }

private:
    TouchInfo() = default;

    int m_id = -1;
    uint32_t m_startTime = 0;
    bool m_dragging = false;
    bool m_longPressed = false;
    bool m_ended = false;
    std::deque<engine::CCPoint> m_points;
    float m_force = 0.0f;
};
