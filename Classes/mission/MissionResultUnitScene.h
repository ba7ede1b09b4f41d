#pragma once
// The mission result screens that show the units' experience. Only their construction is here:
// the step helper at state 0 with no state requested, flags and counters at 0, and a wait of 60
// frames; the result flow comes with the mission screens.

#include "Classes/app/GameScene.h"
#include "Classes/app/StateManageHelper.h"

// The common base of the mission result screens.
class MissionResultBaseScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
};

class MissionResultUnitScene : public MissionResultBaseScene {
public:
    static constexpr int kStateDone = 8;

    MissionResultUnitScene() = default;

    StateManageHelper& getStateHelper() { return m_state; }
    const StateManageHelper& getStateHelper() const { return m_state; }
    // The unit whose experience is shown now; null when none.
    engine::CCObject* getCurrentUnit() const { return m_currentUnit; }
    void setCurrentUnit(engine::CCObject* unit) { m_currentUnit = unit; }
    int getWaitFrames() const { return m_waitFrames; }
    int getUnitIndex() const { return m_unitIndex; }
    bool isSkipped() const { return m_skipped; }

private:
    StateManageHelper m_state;
    engine::CCObject* m_currentUnit = nullptr;  // not owned
    int m_unitIndex = 0;
    bool m_skipped = false;
    int m_waitFrames = 60;
};

// True when the screen shows no unit, or its step helper reached the done state (8).
bool isStateDone(const MissionResultUnitScene* owner);
