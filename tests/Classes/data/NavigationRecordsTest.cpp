// The gate, dungeon and beast-change screens keep the master records they are opened with; the
// area and dungeon masters answer them by id.

#include "Classes/mission/AreaMstList.h"
#include "Classes/mission/DungeonMstList.h"
#include "Classes/mission/DungeonScene.h"
#include "Classes/mission/GateMissionScene.h"
#include "Classes/net/UserState.h"
#include "Classes/unit/BeastChangeScene.h"
#include "Classes/unit/BeastMstList.h"
#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

class NavigationRecordsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        AreaMstList::shared()->removeAllObjects();
        DungeonMstList::shared()->clear();
        BeastMstList::shared()->clear();
        UserState::shared()->setDungeonId(0);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
};

TEST_F(NavigationRecordsTest, AreaLookupTakesTheFirstOfEqualIdsAndDungeonsAnswerById)
{
    AreaMst* first = AreaMst::create(4, 2, 1);
    AreaMstList::shared()->addObject(first);
    AreaMstList::shared()->addObject(AreaMst::create(4, 3, 1));
    EXPECT_EQ(AreaMstList::shared()->getAreaMst(4), first);
    EXPECT_EQ(AreaMstList::shared()->getAreaMst(5), nullptr);

    DungeonMstList::shared()->add(DungeonMst::create(30, 4, 2, 1));
    ASSERT_TRUE(DungeonMstList::shared()->hasKey(30));
    EXPECT_EQ(DungeonMstList::shared()->getObject(30)->getAreaId(), 4);
    EXPECT_FALSE(DungeonMstList::shared()->hasKey(31));
    EXPECT_EQ(DungeonMstList::shared()->getObject(31), nullptr);
}

TEST_F(NavigationRecordsTest, GateSceneReplacesBothRecordsAndAcceptsNull)
{
    // Held here past the pool's drain, so that the scene's references can be counted.
    DungeonMst* gate = DungeonMst::create(30, 4, 2, 1);
    AreaMst* area = AreaMst::create(4, 2, 1);
    AreaMst* otherArea = AreaMst::create(5, 2, 1);
    for (engine::CCObject* record : {static_cast<engine::CCObject*>(gate), static_cast<engine::CCObject*>(area),
                                     static_cast<engine::CCObject*>(otherArea)})
        record->retain();
    const unsigned int base = gate->retainCount();

    auto* scene = new GateMissionScene();  // autoreleased by the scene base
    EXPECT_EQ(scene->getSceneName(), "GateMissionScene");
    scene->setGate(gate, area);
    EXPECT_EQ(scene->getGate(), gate);
    EXPECT_EQ(scene->getArea(), area);
    EXPECT_EQ(gate->retainCount(), base + 1);

    // The same records again keep one reference each.
    scene->setGate(gate, area);
    EXPECT_EQ(gate->retainCount(), base + 1);
    EXPECT_EQ(area->retainCount(), base + 1);

    scene->setGate(nullptr, otherArea);
    EXPECT_EQ(scene->getGate(), nullptr);
    EXPECT_EQ(scene->getArea(), otherArea);
    EXPECT_EQ(gate->retainCount(), base);
    EXPECT_EQ(area->retainCount(), base);

    EXPECT_EQ(otherArea->retainCount(), base + 1);
    scene->cleanup();  // the scheduler lets go of the scene's update
    engine::CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(otherArea->retainCount(), 1u) << "the scene lets go of what it keeps";
    gate->release();
    area->release();
    otherArea->release();
}

TEST_F(NavigationRecordsTest, DungeonSceneMakesItsDungeonTheCurrentOne)
{
    DungeonMst* dungeon = DungeonMst::create(30, 4, 2, 1);
    UserState::shared()->setDungeonId(12);

    auto* scene = new DungeonScene();
    scene->setDungeon(dungeon);
    EXPECT_EQ(scene->getDungeon(), dungeon);
    EXPECT_EQ(UserState::shared()->getDungeonId(), 30);

    scene->setDungeon(nullptr);
    EXPECT_EQ(scene->getDungeon(), nullptr);
    EXPECT_EQ(UserState::shared()->getDungeonId(), 30) << "no dungeon, no id to record";
}

TEST_F(NavigationRecordsTest, BeastChangeSceneFindsTheMasterAndRaisesItsValueFlagOnce)
{
    BeastMstList::shared()->add(BeastMst::create(3, "beast_icon_3.png"));
    UserBeastInfo* known = UserBeastInfo::create(3, 1);
    UserBeastInfo* unknown = UserBeastInfo::create(8, 1);

    auto* scene = new BeastChangeScene();
    scene->setBeast(known, 0, 2);
    ASSERT_NE(scene->getBeastMst(), nullptr);
    EXPECT_EQ(scene->getBeastMst()->getIconName(), "beast_icon_3.png");
    EXPECT_EQ(scene->getBeastMst()->getName(), "MST_BEAST_NAME_3");
    EXPECT_EQ(scene->getMode(), 2);
    EXPECT_FALSE(scene->hasValue());

    scene->setBeast(unknown, 7, 1);
    EXPECT_EQ(scene->getBeast(), unknown);
    EXPECT_EQ(scene->getBeastMst(), nullptr);
    EXPECT_EQ(scene->getValue(), 7);
    EXPECT_TRUE(scene->hasValue());

    scene->setBeast(nullptr, 0, 0);
    EXPECT_EQ(scene->getBeast(), nullptr);
    EXPECT_TRUE(scene->hasValue()) << "only a value other than 0 touches the flag";
}

} // namespace
