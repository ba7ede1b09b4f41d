#include "Classes/battle/BattleManager.h"

#include "Classes/battle/BattleState.h"
#include "Classes/battle/flow/BattleParty.h"
#include "Classes/util/RetainedSlot.h"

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
    setPlayerParty(nullptr);
    setEnemyParty(nullptr);
    BattleState::shared()->clearForExit();
}

void BattleManager::setPlayerParty(BattleParty* party)
{
    replaceRetained(m_playerParty, party);
}

void BattleManager::setEnemyParty(BattleParty* party)
{
    replaceRetained(m_enemyParty, party);
}
