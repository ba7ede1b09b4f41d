// The player's map state: its reset values, the saved place, the map generator, and the
// screens that go back to the map being played through its scene id.

#include "Classes/app/GameScene.h"
#include "Classes/map/field/UserMapInfo.h"
#include "Classes/net/UserState.h"
#include "engine/CCAutoreleasePool.h"
#include "tests/Classes/data/sound/SoundFixture.h"

#include <gtest/gtest.h>

namespace {

class UserMapInfoProbeScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
};

class UserMapInfoTest : public ::testing::Test {
protected:
    // The scenes autorelease themselves into this pool; its pop frees them.
    void SetUp() override { engine::CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override
    {
        UserMapInfo* info = UserMapInfo::shared();
        info->setSceneId(0);
        info->reset();
        info->setMapKind(0);
        info->setExitDestination(0);
        info->setMapAction(0);
        info->setMapStateParam("");
        info->setTownId(0);
        info->setTownMapId(0);
        info->setMapId(0);
        info->setLoadedMapId(0);
        UserState::shared()->setTownId(0);
        UserState::shared()->setMissionId(0);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
};

TEST_F(UserMapInfoTest, ResetSetsTheEntryValuesAndKeepsTheReturnTargetAndTheMap)
{
    UserMapInfo* info = UserMapInfo::shared();
    info->setMapPosition(engine::CCPoint(3, 4));
    info->setValueA(9);
    info->setBattleRequested(true);
    info->setValueB(2);
    info->setFlagC(true);
    info->setFlagD(true);
    info->setLeavingMap(true);
    info->setLayer24Follows(true);
    info->setFlagE(false);
    info->setEncounterEnabled(false);
    info->setMapBgmName("a");
    info->setBgmName("b");
    info->setStepRequested(true);
    info->setMapActionRequested(true);
    info->setGiveUpEnabled(false);
    info->setEventSkipRequested(true);
    engine::CCObject* kept = new engine::CCObject();
    info->setReferenceG(kept);
    kept->release();
    info->setValueH(5);
    info->setReleaseMapOnExit(true);
    info->setLastBgmValue(7);
    info->setLastBgmName("c");
    info->setKeepMapBgm(true);
    info->setKeepStateOnEntry(true);
    info->setSavedPlace(2, 7);
    // Kept by reset.
    info->setExitDestination(100);
    info->setMapKind(2);
    info->setMapAction(8);
    info->setMapStateParam("3:4");
    info->setTownId(6);
    info->setTownMapId(-1);
    info->setMapId(11);
    info->setLoadedMapId(10);

    info->reset();
    EXPECT_EQ(info->getMapPosition().x, 0);
    EXPECT_EQ(info->getValueA(), 4);
    EXPECT_TRUE(info->getFlagE());
    EXPECT_TRUE(info->getEncounterEnabled());
    EXPECT_TRUE(info->getGiveUpEnabled());
    for (bool flag : {info->getBattleRequested(), info->getFlagC(), info->getFlagD(), info->getLeavingMap(),
                      info->getLayer24Follows(), info->getStepRequested(), info->getMapActionRequested(),
                      info->getEventSkipRequested(), info->getReleaseMapOnExit(), info->getKeepMapBgm(),
                      info->getKeepStateOnEntry()})
        EXPECT_FALSE(flag);
    EXPECT_EQ(info->getValueB() + info->getValueH() + info->getLastBgmValue(), 0);
    EXPECT_EQ(info->getMapBgmName() + info->getBgmName() + info->getLastBgmName(), "");
    EXPECT_EQ(info->getReferenceG(), nullptr);
    EXPECT_EQ(info->getSavedMapKind() + info->getSavedPlayId(), 0);

    EXPECT_EQ(info->getExitDestination(), 100);
    EXPECT_EQ(info->getMapKind(), 2);
    EXPECT_EQ(info->getMapAction(), 8);
    EXPECT_EQ(info->getMapStateParam(), "3:4");
    EXPECT_EQ(info->getTownId(), 6);
    EXPECT_EQ(info->getTownMapId(), -1);
    EXPECT_EQ(info->getMapId(), 11);
    info->clearMissionCounters();
    EXPECT_EQ(info->getMapId() + info->getLoadedMapId(), 0);
}

TEST_F(UserMapInfoTest, SavedPlaceIsCurrentOnlyForItsKindAndPlace)
{
    UserMapInfo* info = UserMapInfo::shared();
    UserState::shared()->setTownId(7);
    UserState::shared()->setMissionId(7);
    struct Case {
        int savedKind, savedId, mapKind;
        bool current;
    };
    const Case cases[] = {
        {0, 0, 1, true},   // nothing saved
        {2, 7, 2, true},   // town 7's map
        {2, 7, 1, false},  // the mission 7, not the town
        {2, 8, 2, false},
        {0, 5, 0, false},  // kind 0 never holds a place
        {4, 0, 4, true},   // a kind without places has place 0
    };
    for (const Case& c : cases) {
        info->setSavedPlace(c.savedKind, c.savedId);
        info->setMapKind(c.mapKind);
        EXPECT_EQ(info->isSavedPlaceCurrent(), c.current) << c.savedKind << " " << c.savedId << " " << c.mapKind;
    }
    info->setMapKind(2);
    info->prepareSuspend();
    EXPECT_EQ(info->getSavedMapKind(), 2);
    EXPECT_EQ(info->getSavedPlayId(), 7);
}

TEST_F(UserMapInfoTest, SeedWithAZeroWordAndResetKeepTheGeneratorState)
{
    UserMapInfo* info = UserMapInfo::shared();
    info->seedRandom(1, 2, 3, 4);
    XorShiftRandom expected(1, 2, 3, 4);
    EXPECT_EQ(info->getRandom().next(), expected.next());
    info->seedRandom(9, 0, 9, 9);
    info->reset();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(info->getRandom().next(), expected.next());
}

TEST_F(UserMapInfoTest, ReturnToTheMapChangesToItsSceneUnderTheCover)
{
    struct Case {
        int sceneId;
        const char* next;  // null: no scene change
    };
    for (const Case& c : {Case{10100, "MapScene"}, Case{10001, "LandScene"}, Case{0, nullptr}, Case{-4, nullptr}}) {
        auto* scene = new UserMapInfoProbeScene();
        UserMapInfo::shared()->setSceneId(c.sceneId);
        ASSERT_FALSE(scene->isCoverFade());
        goToCurrentMapScene(scene);
        EXPECT_TRUE(scene->isCoverFade()) << c.sceneId;
        if (c.next == nullptr) {
            EXPECT_EQ(scene->getNextScene(), nullptr) << c.sceneId;
        } else {
            ASSERT_NE(scene->getNextScene(), nullptr) << c.sceneId;
            EXPECT_EQ(scene->getNextScene()->getSceneName(), c.next);
        }
        scene->cleanup();
    }
}

// A start position saved for the last map's track is dropped when the map state resets, so the
// next map's music starts from its beginning.
class UserMapInfoSoundTest : public SoundFixture {};

TEST_F(UserMapInfoSoundTest, ResetClearsTheMusicStartPosition)
{
    VemraSoundPlayer* player = readyPlayer();
    ASSERT_NE(player->getBgmChannel(), nullptr);
    player->getBgmChannel()->setStartParameter(1500);
    UserMapInfo::shared()->reset();
    EXPECT_EQ(criatom::getStartTime(player->getBgmChannel()->getPlayerHandle()), 0);
}

} // namespace
