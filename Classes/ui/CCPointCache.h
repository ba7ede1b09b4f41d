#pragma once
// One point boxed as an object, so that engine arrays and dictionaries can hold it.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

class CCPointCache : public engine::CCObject {
public:
    explicit CCPointCache(const engine::CCPoint& point) : m_point(point) {}
    // Autoreleased.
    static CCPointCache* create(const engine::CCPoint& point);

    virtual engine::CCPoint getPoint() const { return m_point; }

private:
    engine::CCPoint m_point;
};
