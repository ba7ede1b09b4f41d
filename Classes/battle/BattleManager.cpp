#include "Classes/battle/BattleManager.h"

#include "Classes/battle/BattleState.h"

BattleManager* BattleManager::create(BattleScene* scene)
{
    BattleManager* manager = new BattleManager(scene);
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

BattleManager::BattleManager(BattleScene* scene) : m_scene(scene)
{
    BattleState::shared()->setBattleManager(this);
}

BattleManager::~BattleManager()
{
    BattleState::shared()->clearForExit();
}
