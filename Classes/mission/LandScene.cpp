#include "Classes/mission/LandScene.h"

#include "Classes/util/RetainedSlot.h"

LandScene::~LandScene()
{
    if (m_land != nullptr) m_land->release();
}

LandMst* LandScene::setLand(int landId)
{
    LandMst* land = LandMstList::shared()->getLandMst(landId);
    replaceRetained(m_land, land);
    return land;
}
