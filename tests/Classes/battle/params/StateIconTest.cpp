// The state icons: cells of the up, down and ailment sheets read through the file manager, and
// no icon (with nothing else changed) for a missing or too narrow sheet.
#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/battle/BattleState.h"
#include "Classes/battle/BattleUnit.h"
#include "Classes/battle/params/BattleUnitBadStateList.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/units/MonsterUnit.h"

#include "engine/sprite_nodes/CCSprite.h"

namespace {

class StateIconTest : public spritescreen::SpriteScreenTest {
protected:
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        BattleState::shared()->seedBattle(3);
        unit = MonsterUnit::create();
        unit->setBaseStats(100, 10, 10, 10, 0);
        unit->setHp(100);
    }
    void TearDown() override
    {
        BattleState::shared()->clearForExit();
        SpriteScreenTest::TearDown();
    }
    static void expectCell(engine::CCSprite* icon, float x, float y)
    {
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getTextureRect().origin.x, x);
        EXPECT_FLOAT_EQ(icon->getTextureRect().origin.y, y);
        EXPECT_FLOAT_EQ(icon->getTextureRect().size.width, 32.0f);
        EXPECT_FLOAT_EQ(icon->getTextureRect().size.height, 34.0f);
        EXPECT_FALSE(icon->isVisible());
    }
    BattleUnit* unit = nullptr;
};

TEST_F(StateIconTest, IconsAreTheFramesCellOfTheKindsSheet)
{
    writeImage("image/battle/state_icon_up.png", 64, 68, spritescreen::kGreen);
    writeImage("image/battle/state_icon_down.png", 96, 68, spritescreen::kRed);
    writeImage("image/battle/state_icon_bad.png", 64, 136, spritescreen::kBlue);

    BattleUnitBuff* defUp = unit->getBuffs()->addBuff(2, 0, "10", 3, 0, 0, nullptr, false);
    expectCell(defUp->getIcon(false), 32.0f, 0.0f);
    EXPECT_EQ(defUp->getIcon(false), defUp->getIcon(false)) << "cached";
    EXPECT_NE(defUp->getIcon(true), defUp->getIcon(false)) << "fresh";
    BattleUnitBuff* source7 = unit->getBuffs()->addBuff(3, 7, "10", 3, 0, 0, nullptr, false);
    expectCell(source7->getListIcon(), 0.0f, 34.0f * 12);  // frame 24 of two columns
    BattleUnitBuff* atkDown = unit->getBuffs()->addBuff(8, 0, "-10", 3, 0, 0, nullptr, false);
    expectCell(atkDown->getIcon(false), 96.0f - 32.0f * 3, 34.0f);  // frame 3 of three columns
    EXPECT_EQ(unit->getBuffs()->addBuff(56, 0, "1", 3, 0, 0, nullptr, false)->getIcon(false), nullptr)
        << "a row without a sheet";

    unit->getBadStates()->addAilmentQuietly(3);
    expectCell(unit->getBadStates()->findAilment(3)->getIcon(false), 0.0f, 34.0f);
}

TEST_F(StateIconTest, AMissingOrNarrowSheetGivesNoIconAndChangesNothingElse)
{
    writeImage("image/battle/state_icon_up.png", 20, 68, spritescreen::kGreen);
    BattleUnitBuff* atkUp = unit->getBuffs()->addBuff(1, 0, "10", 3, 4, 0, nullptr, false);
    EXPECT_EQ(atkUp->getIcon(false), nullptr);
    BattleUnitBuff* defDown = unit->getBuffs()->addBuff(6, 0, "-10", 3, 0, 0, nullptr, false);
    EXPECT_EQ(defDown->getIcon(false), nullptr);
    unit->getBadStates()->addAilmentQuietly(1);
    EXPECT_EQ(unit->getBadStates()->findAilment(1)->getIcon(false), nullptr);

    // Without icons the delay still runs out and the visual is played.
    for (int frame = 0; frame < 4; ++frame) unit->getBuffs()->update();
    EXPECT_EQ(atkUp->getEffectDelay(), 0);
    EXPECT_TRUE(atkUp->isAppliedEffectShown());
    EXPECT_EQ(unit->getBuffs()->sumAtkPercent(), 10);
}

}  // namespace
