#include "Classes/mission/GateMissionScene.h"

GateMissionScene::GateMissionScene() = default;

GateMissionScene::~GateMissionScene()
{
    setGate(nullptr, nullptr);
}

void GateMissionScene::setGate(DungeonMst* gate, AreaMst* area)
{
    // Retain first: the new record may be the one already kept.
    if (gate != nullptr) gate->retain();
    if (area != nullptr) area->retain();
    if (m_gate != nullptr) m_gate->release();
    if (m_area != nullptr) m_area->release();
    m_gate = gate;
    m_area = area;
}
