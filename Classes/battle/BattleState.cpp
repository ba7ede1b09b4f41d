#include "Classes/battle/BattleState.h"

#include "Classes/battle/BattleManager.h"

BattleState* BattleState::shared()
{
    static BattleState* state = new BattleState();
    return state;
}

BattleScene* BattleState::getBattleScene() const
{
    return m_battleManager != nullptr ? m_battleManager->getBattleScene() : nullptr;
}

void BattleState::clearForExit()
{
    m_battleManager = nullptr;
}
