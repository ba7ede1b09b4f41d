#include "Classes/mission/GateMissionScene.h"

#include "Classes/util/RetainedSlot.h"

GateMissionScene::GateMissionScene() = default;

GateMissionScene::~GateMissionScene()
{
    setGate(nullptr, nullptr);
}

void GateMissionScene::setGate(DungeonMst* gate, AreaMst* area)
{
    replaceRetained(m_gate, gate);
    replaceRetained(m_area, area);
}
