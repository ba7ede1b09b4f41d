#pragma once
// The running effect instances of the effect runtime, stepped by the frame time from every
// screen's update; an instance that reports itself finished is dropped after its step. This is
// the least the scene base needs; the effects themselves come with the effect runtime.
// Main thread only.

#include "engine/CCObject.h"

#include <vector>

// One running effect instance.
class BmData : public engine::CCObject {
public:
    virtual void step(float dt) = 0;
    virtual bool isFinished() const { return false; }
};

class BmDataList : public engine::CCObject {
public:
    static BmDataList* shared();
    static void purgeShared();
    ~BmDataList() override;

    // Keeps the instance (retained) once; null is ignored.
    void add(BmData* effect);
    // Drops it (released); null or an unknown instance is ignored.
    void remove(BmData* effect);
    void removeAll();
    // Steps every instance kept when the call began, then drops the finished ones.
    void update(float dt) override;
    std::size_t count() const { return m_effects.size(); }

private:
    BmDataList() = default;
    std::vector<BmData*> m_effects;  // retained
};
