#include "Classes/unit/UnitMenuScene.h"

#include "engine/CCObject.h"

namespace {
void unitMenuSceneKeep(engine::CCObject*& slot, engine::CCObject* object)
{
    if (object)
        object->retain();
    if (slot)
        slot->release();
    slot = object;
}
} // namespace

UnitMenuScene::~UnitMenuScene()
{
    unitMenuSceneKeep(m_unit, nullptr);
    unitMenuSceneKeep(m_party, nullptr);
}

void UnitMenuScene::setMenuParams(int partyIndex, int slotIndex, engine::CCObject* unit, int callerSceneId,
                                  engine::CCObject* party)
{
    m_partyIndex = partyIndex;
    m_slotIndex = slotIndex;
    unitMenuSceneKeep(m_unit, unit);
    m_callerSceneId = callerSceneId;
    unitMenuSceneKeep(m_party, party);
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
