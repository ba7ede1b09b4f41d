#pragma once
// The base of everything placed in a battle: units, unit effects, battle effects, items and
// damage records. It adds no data, only the four operations by which the battle stops and
// restarts its objects and orders them for drawing. Main thread only.
//
// The battle flow's names for the four operations (stop, restart, getDepth, setDepthOrder)
// forward to them.

#include "engine/CCNode.h"

class BattleObject : public engine::CCNode {
public:
    // In slot order.
    virtual BattleObject* pause() = 0;
    virtual BattleObject* resume() = 0;
    // The value by which battle objects are ordered for drawing; 0 in the base.
    virtual float getSortDepth() { return 0.0f; }
    // Nothing in the base; a unit passes the z-order to its animation.
    virtual void setDisplayZOrder(int zOrder) { (void)zOrder; }

    BattleObject* stop() { return pause(); }
    BattleObject* restart() { return resume(); }
    float getDepth() { return getSortDepth(); }
    void setDepthOrder(int zOrder) { setDisplayZOrder(zOrder); }

protected:
    BattleObject() = default;
};
