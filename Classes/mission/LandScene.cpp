#include "Classes/mission/LandScene.h"

LandScene::~LandScene()
{
    if (m_land != nullptr) m_land->release();
}

LandMst* LandScene::setLand(int landId)
{
    LandMst* land = LandMstList::shared()->get(landId);
    if (land != nullptr) land->retain();
    if (m_land != nullptr) m_land->release();
    m_land = land;
    return land;
}
