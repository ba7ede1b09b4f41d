#pragma once
// The screen that opens a map event. Only its construction is here: the step helper at state 0
// with no state requested, its counters at 0 and three empty node lists; the event flow itself
// comes with the field map.

#include "Classes/app/GameScene.h"
#include "Classes/app/StateManageHelper.h"

namespace engine {
class CCArray;
}

class MapEventStartScene : public GameScene {
public:
    MapEventStartScene();
    ~MapEventStartScene() override;

    void initialize() override {}
    void updateEvent() override {}

    const StateManageHelper& getStateHelper() const { return m_state; }
    int getEventStep() const { return m_eventStep; }
    int getWaitFrames() const { return m_waitFrames; }
    engine::CCArray* getEventNodes() const { return m_eventNodes; }
    engine::CCArray* getMessageNodes() const { return m_messageNodes; }
    engine::CCArray* getEffectNodes() const { return m_effectNodes; }

protected:
    // The screen's own set-up, last step of the constructor.
    virtual void setupMembers() {}

private:
    StateManageHelper m_state;
    int m_eventStep = 0;
    int m_waitFrames = 0;
    engine::CCArray* m_eventNodes;    // owned
    engine::CCArray* m_messageNodes;  // owned
    engine::CCArray* m_effectNodes;   // owned
};
