#pragma once
// One movement step of an animation: where to go and a value that goes with it.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

class AnimeMoveParams : public engine::CCObject {
public:
    // Autoreleased, with a zero point and value.
    static AnimeMoveParams* create();

    virtual engine::CCPoint getTarget() const { return m_target; }
    virtual void setTarget(const engine::CCPoint& target) { m_target = target; }
    // The name sprite-animation effects know the target's setter by.
    void setPoint(const engine::CCPoint& point) { setTarget(point); }
    virtual float getValue() const { return m_value; }
    virtual void setValue(float value) { m_value = value; }

private:
    engine::CCPoint m_target;
    float m_value = 0.0f;
};
