#include "Classes/unit/UnitMenuScene.h"

#include "Classes/util/RetainedSlot.h"

#include "engine/CCObject.h"

UnitMenuScene::~UnitMenuScene()
{
    replaceRetained<engine::CCObject>(m_unit, nullptr);
    replaceRetained<engine::CCObject>(m_party, nullptr);
}

void UnitMenuScene::setMenuParams(int partyIndex, int slotIndex, engine::CCObject* unit, int callerSceneId,
                                  engine::CCObject* party)
{
    m_partyIndex = partyIndex;
    m_slotIndex = slotIndex;
    replaceRetained(m_unit, unit);
    m_callerSceneId = callerSceneId;
    replaceRetained(m_party, party);
}

void UnitMenuScene::setActionFlags(bool change, bool equip, bool powerUp, bool classUp)
{
    m_changeEnabled = change;
    m_equipEnabled = equip;
    m_powerUpEnabled = powerUp;
    m_classUpEnabled = classUp;
}

void setSceneFlags(UnitMenuScene* scene, bool change, bool equip, bool powerUp, bool classUp)
{
    if (scene != nullptr) scene->setActionFlags(change, equip, powerUp, classUp);
}
