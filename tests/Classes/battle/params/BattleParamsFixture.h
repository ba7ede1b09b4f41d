#pragma once
// The fixture of the battle parameter tests: an autorelease pool per test, a seeded battle and
// the active side set by the test; the state is left as a fresh process would have it.

#include "Classes/battle/BattleState.h"

#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

class BattleParamsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        state->seedBattle(20261218);
    }
    void TearDown() override
    {
        state->clearForExit();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    BattleState* state = BattleState::shared();
};
