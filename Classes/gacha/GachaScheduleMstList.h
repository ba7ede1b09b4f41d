#pragma once
// The gacha schedules in master order. Main thread only.

#include "engine/CCObject.h"

namespace engine {
class CCArray;
}

class GachaScheduleMst;

class GachaScheduleMstList : public engine::CCObject {
public:
    static GachaScheduleMstList* shared();
    ~GachaScheduleMstList() override;

    void addSchedule(GachaScheduleMst* schedule);
    void clear();
    // The schedules (GachaScheduleMst), retained by the list.
    engine::CCArray* getSchedules() const { return m_schedules; }

private:
    GachaScheduleMstList();
    engine::CCArray* m_schedules = nullptr;
};
