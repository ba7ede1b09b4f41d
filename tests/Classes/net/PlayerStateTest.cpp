#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/SelectItemInfo.h"
#include "Classes/net/UserActualInfo.h"
#include "Classes/net/UserConfigInfo.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserOptionInfoResponse.h"
#include "Classes/net/UserState.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/util/LogSink.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "platform/offer_wall/OfferWall.h"
#include "tests/Classes/net/PlayerStateFixture.h"

#include <vector>

namespace {

class UserInfoTest : public PlayerStateFixture {
protected:
    void TearDown() override
    {
        UserInfo::shared()->resetForTitle();
        PlayerStateFixture::TearDown();
    }
};

TEST_F(UserInfoTest, AccountFieldsComeFromTheirKeys)
{
    UserInfo* info = UserInfo::shared();
    info->setLastLoginDate(0);
    ASSERT_TRUE(answer("FcSk8kL4", R"({"9Tbns0eI":"u100","9qh17ZUf":"Zorbel","JC61TPqS":"c-7","6Nf5risL":3,
        "mESKDlqL":"la","iVN1HD3p":"lb","RmcTgxDi":"lc","NYVBQZG7":"ld","zzzzzzzz":"ignored","D2I1Vtog":"20240510"})"));
    EXPECT_EQ(info->getUserId(), "u100");
    EXPECT_TRUE(info->hasUserId());
    EXPECT_EQ(info->getUserName(), "Zorbel");
    EXPECT_EQ(info->getContactId(), "c-7");
    EXPECT_EQ(info->getModelChangeCount(), 3);
    EXPECT_EQ(info->getLinkId1() + info->getLinkId2() + info->getLinkId3() + info->getLinkId4(), "lalblcld");
    EXPECT_EQ(info->getLastLoginDate(), 20240510);
    EXPECT_EQ(info->getRateAppCountKey(), "rate_app_countu100");
}

TEST_F(UserInfoTest, OnlyTheCurrentSignalKeyIsMaskedInTheLog)
{
    UserInfo* info = UserInfo::shared();
    info->setSignalKey("firstsignal");
    info->setSignalKey("secondsignal");
    EXPECT_EQ(LogSink::redact("firstsignal secondsignal"), "firstsignal ****");
    info->setSignalKey("");
    EXPECT_EQ(LogSink::redact("secondsignal"), "secondsignal");
}

TEST_F(UserInfoTest, ValueRulesOfSingleKeys)
{
    UserInfo* info = UserInfo::shared();
    const struct {
        const char* json;
        std::string mapCharacter;
        bool flag;
    } cases[] = {
        {R"({"GBjEs49R":"0"})", "1", false},
        {R"({"GBjEs49R":"17"})", "17", false},
        {R"({"GBjEs49R":""})", "", false},
        {R"({"CXyUMF9C":true})", "", true},
        {R"({"CXyUMF9C":"true"})", "", true},
        {R"({"CXyUMF9C":"TRUE"})", "", false},
        {R"({"CXyUMF9C":"1"})", "", false},
    };
    for (const auto& c : cases) {
        info->setMapCharacterId("");
        info->setFlagCXyU(false);
        ASSERT_TRUE(answer("FcSk8kL4", c.json));
        EXPECT_EQ(info->getMapCharacterId(), c.mapCharacter) << c.json;
        EXPECT_EQ(info->getFlagCXyU(), c.flag) << c.json;
    }
}

TEST_F(UserInfoTest, TheLoginDateOnlyMovesForward)
{
    UserInfo* info = UserInfo::shared();
    info->setLastLoginDate(20240510);
    const struct {
        const char* value;
        int expect;
    } cases[] = {{"20240509", 20240510}, {"", 20240510}, {"20240510", 20240510}, {"20240601", 20240601}};
    for (const auto& c : cases) {
        ASSERT_TRUE(answer("FcSk8kL4", std::string(R"({"D2I1Vtog":")") + c.value + "\"}"));
        EXPECT_EQ(info->getLastLoginDate(), c.expect) << c.value;
    }
}

TEST_F(UserInfoTest, TheFriendIdIsCachedAndWrittenOnlyWhenItChanges)
{
    UserInfo* info = UserInfo::shared();
    info->setFriendId("");  // an empty cache
    saveUserDefault("friend_id", "F-42");
    EXPECT_EQ(info->getFriendId(), "F-42");
    saveUserDefault("friend_id", "elsewhere");
    EXPECT_EQ(info->getFriendId(), "F-42");

    // The same id again writes nothing; a new one (from an answer) is written first.
    info->setFriendId("F-42");
    EXPECT_EQ(stored("friend_id"), "elsewhere");
    ASSERT_TRUE(answer("FcSk8kL4", R"({"m3Wghr1j":"F-43"})"));
    EXPECT_EQ(stored("friend_id"), "F-43");
    EXPECT_EQ(info->getFriendId(), "F-43");
}

TEST_F(UserInfoTest, TheTutorialEndsOnceItsSwitchIsSeenOn)
{
    defines({{"TUTORIAL_END_SWITCH_ID", "9001"}});
    SwitchMstList::shared()->setSwitch(9001, 3, 1);
    UserSwitchInfo* switches = UserSwitchInfo::shared();
    switches->clearAll();
    UserInfo* info = UserInfo::shared();
    EXPECT_TRUE(info->isTutorialRunning());
    switches->turnOnSwitch(9001);
    EXPECT_FALSE(info->isTutorialRunning());
    // Once seen finished, the switch is not asked again.
    switches->turnOffSwitch(9001);
    EXPECT_FALSE(info->isTutorialRunning());

    // The title reset forgets the finding and the purchase progress, nothing else.
    info->setPurchaseStep(4);
    info->setPurchaseResult(2);
    info->setLoggedIn(true);
    info->setPurchaseSettled(0);
    info->setMapCharacterId("9");
    info->setUserName("Zorbel");
    info->resetForTitle();
    EXPECT_EQ(info->getPurchaseStep(), 0);
    EXPECT_EQ(info->getPurchaseResult(), 0);
    EXPECT_FALSE(info->getLoggedIn());
    EXPECT_EQ(info->isPurchaseSettled(), 1);
    EXPECT_EQ(info->getMapCharacterId(), "1");
    EXPECT_EQ(info->getUserName(), "Zorbel");
    EXPECT_TRUE(info->isTutorialRunning());
    SwitchMstList::shared()->clearData();
    switches->clearAll();
}

class UserStateTest : public PlayerStateFixture {
protected:
    void TearDown() override
    {
        UserState::setWorldTypeLookup(nullptr);
        PlayerStateFixture::TearDown();
    }
};

TEST_F(UserStateTest, TheLastWorldIsNeverWorldTwo)
{
    const struct {
        const char* stored;  // null: nothing stored
        int expect;
        const char* after;
    } cases[] = {{nullptr, 1, "1"}, {"2", 1, "1"}, {"3", 3, "3"}, {"abc", 0, "abc"}};
    for (const auto& c : cases) {
        engine::platform::PlatformUserDefaults::standard().remove("last_world_id");
        if (c.stored) saveUserDefault("last_world_id", c.stored);
        UserState::shared()->reset();
        EXPECT_EQ(UserState::shared()->getLastWorldIdValue(), c.expect) << (c.stored ? c.stored : "none");
        EXPECT_EQ(loadUserDefault("last_world_id").value_or("<missing>"), c.after);
    }
}

TEST_F(UserStateTest, PlacesFillTheLastVisitOfTheirKindOfWorld)
{
    UserState::setWorldTypeLookup([](int worldId, int& type) {
        if (worldId == 99) return false;  // no record: counts as the main kind
        type = worldId == 1 ? 1 : 2;
        return true;
    });
    UserState* state = UserState::shared();
    state->reset();
    state->setMissionPlace(11, 12, 13, 14, 1);
    state->setMissionPlace(21, 22, 23, 24, 2);
    EXPECT_EQ(state->getMissionId(), 21);
    EXPECT_EQ(state->getWorldId(), 2);
    EXPECT_EQ(state->getLastWorldIdValue(), 1);
    EXPECT_EQ(state->getLastDungeonId(), 12);
    EXPECT_EQ(state->getLastAreaId(), 13);
    EXPECT_EQ(state->getLastWorld2DungeonId(), 22);
    EXPECT_EQ(state->getLastWorld2AreaId(), 23);

    state->setLandPlace(34, 99);
    EXPECT_EQ(state->getPlaceKind(), 0);
    EXPECT_EQ(state->getLastWorldIdValue(), 99);
    EXPECT_EQ(state->getLastLandId(), 34);
    state->setTownPlace(41, 43, 44, 3);
    EXPECT_EQ(state->getPlaceKind(), 2);
    EXPECT_EQ(state->getLastDungeonId(), 12);
    state->setTownPlace(41, 43, 44, 1);
    EXPECT_EQ(state->getLastDungeonId(), 0);
}

TEST_F(UserStateTest, SelectedItemsSumPerItemAndTheResetKeepsTheScreenKind)
{
    UserState* state = UserState::shared();
    state->reset();
    state->addSelectedItem(5, 2, 7);
    state->addSelectedItem(6, 1, 0);
    state->addSelectedItem(5, 3, 9);
    ASSERT_EQ(state->getSelectedItems()->count(), 2u);
    auto* first = static_cast<SelectItemInfo*>(state->getSelectedItems()->objectAtIndex(0));
    EXPECT_EQ(first->getCount(), 5);
    EXPECT_EQ(first->getExtra(), 7);

    state->setScreenKind(9);
    state->setPushToken("a1b2");
    state->setPlaceKind(2);
    state->setUnitResponseValue(4);
    state->reset();
    EXPECT_EQ(state->getSelectedItems()->count(), 0u);
    EXPECT_EQ(state->getPlaceKind(), 1);
    EXPECT_EQ(state->getScreenKind(), 9);
    EXPECT_EQ(state->getPushToken(), "");
    EXPECT_EQ(state->getUnitResponseValue(), 4);
}

using CurrentSelectionsTest = PlayerStateFixture;

TEST_F(CurrentSelectionsTest, DecksFromTheirKeysAndTheColosseumFallsBackToTheParty)
{
    UserActualInfo* info = UserActualInfo::shared();
    ASSERT_TRUE(answer("8PEB5o7G", R"({"DYTx1Is3":100022,"r21y0YzS":3,"MBIYc89Q":"4","Isc1ga3G":-1,"igrz05CY":6})"));
    EXPECT_EQ(info->getHomeBackgroundId(), 100022);
    EXPECT_EQ(info->getSecondDeckId(), 4);
    EXPECT_EQ(info->getColosseumDeckId(), 3);
    ASSERT_TRUE(answer("8PEB5o7G", R"({"r21y0YzS":8})"));
    EXPECT_EQ(info->getPartyDeckId(), 8);
    EXPECT_EQ(info->getRankingDeckId(), 6);
    EXPECT_EQ(info->getColosseumDeckId(), 8);
    info->setColosseumDeckId(0);
    EXPECT_EQ(info->getColosseumDeckId(), 0);
}

class TeamInfoTest : public PlayerStateFixture {
protected:
    void SetUp() override
    {
        PlayerStateFixture::SetUp();
        UserTeamInfo::shared()->reset();
        platform::OfferWall::shared().reset();
        engine::CCDirector::sharedDirector()->setTeamInfoFlag(false);
    }
    void TearDown() override
    {
        TextManager::shared()->clearAll();
        UserTeamInfo::shared()->reset();
        platform::OfferWall::shared().reset();
        PlayerStateFixture::TearDown();
    }
};

TEST_F(TeamInfoTest, ALevelRiseReachesTheAdvertisingSdkOnlyFromLevelTwo)
{
    ASSERT_TRUE(answer("3oU9Ktb7", R"({"7wV3QZ80":2})"));
    EXPECT_TRUE(platform::OfferWall::shared().calls().empty());
    ASSERT_TRUE(answer("3oU9Ktb7", R"({"7wV3QZ80":3})"));
    ASSERT_TRUE(answer("3oU9Ktb7", R"({"7wV3QZ80":3})"));
    ASSERT_TRUE(answer("3oU9Ktb7", R"({"7wV3QZ80":1})"));
    EXPECT_EQ(platform::OfferWall::shared().calls(), (std::vector<std::string>{"level:3"}));
    EXPECT_EQ(UserTeamInfo::shared()->getLevel(), 1);
}

TEST_F(TeamInfoTest, AForegroundPartFillsTheValuesAndRestartsTheRecoveryClocks)
{
    UserTeamInfo* team = UserTeamInfo::shared();
    ASSERT_TRUE(answer("3oU9Ktb7", R"({"7UR4J2SE":500,"B6kyCQ9M":7,"m0bD2zwU":20,"xDm19iGS":1,"zo76TkaG":5,
        "Ddsg1be4":2,"Le8Z5cS0":4,"Wk1v6upb":"hello there","92LoiU76":"12"})"));
    EXPECT_EQ(team->getGil(), 500);
    EXPECT_EQ(team->getEnergy(), 7);
    EXPECT_EQ(team->getMaxEnergy(), 20);
    EXPECT_EQ(team->getColosseumOrbs()->getMaxCount(), 5);
    EXPECT_EQ(team->getEventOrbs()->getCount(), 2);
    EXPECT_EQ(team->getTeamValue5(), 12);
    EXPECT_EQ(team->getTeamMessage(), "hello there");
    EXPECT_EQ(team->getEnergyUpdatedAt(), kNow);
    EXPECT_EQ(team->getColosseumOrbs()->getUpdatedAt(), kNow);
    EXPECT_EQ(team->getEventOrbs()->getUpdatedAt(), kNow);
    EXPECT_FALSE(engine::CCDirector::sharedDirector()->getTeamInfoFlag());
    ASSERT_TRUE(answer("3oU9Ktb7", R"({"T1J8Avne":30})"));
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->getTeamInfoFlag());

    // A background answer changes nothing, the recovery clocks included.
    platform::DeviceClock::advance(50 * 1000000LL);
    ASSERT_TRUE(answer("3oU9Ktb7", R"({"7UR4J2SE":1,"7wV3QZ80":9})", true));
    EXPECT_EQ(team->getGil(), 500);
    EXPECT_EQ(team->getLevel(), 1);
    EXPECT_EQ(team->getEnergyUpdatedAt(), kNow);
}

TEST_F(TeamInfoTest, GilAndEnergyStopAtTheirPossessionLimits)
{
    defines({{"GIL_POSSESSION_LIMIT", "1000"}, {"ENERGY_POSSESSION_LIMIT", "999"}});
    UserTeamInfo* team = UserTeamInfo::shared();
    team->setGil(900);
    EXPECT_TRUE(team->addGil(100));
    EXPECT_EQ(team->getGil(), 1000);
    EXPECT_FALSE(team->addGil(1));
    EXPECT_EQ(team->getGil(), 1000);
    EXPECT_FALSE(team->addGil(2147483647));
    EXPECT_EQ(team->getGil(), 1000);
    team->subtractGil(4000);
    EXPECT_EQ(team->getGil(), 0);

    team->setMaxEnergy(30);
    team->setEnergy(25);
    EXPECT_TRUE(team->addEnergy(10));
    EXPECT_EQ(team->getEnergy(), 35);
    EXPECT_FALSE(team->addEnergy(1000));
    EXPECT_EQ(team->getEnergy(), 999);
}

TEST_F(TeamInfoTest, TheDefaultMessageKeyShowsItsLocalisedText)
{
    UserTeamInfo* team = UserTeamInfo::shared();
    team->setTeamMessage("USER_TEAM_INFO_DEFAULT_MSG");
    EXPECT_EQ(team->getTeamMessage(), "USER_TEAM_INFO_DEFAULT_MSG");
    TextManager::shared()->getMessageTexts()["USER_TEAM_INFO_DEFAULT_MSG"] = "Greetings";
    EXPECT_EQ(team->getTeamMessage(), "Greetings");
    team->setTeamMessage("own words");
    EXPECT_EQ(team->getTeamMessage(), "own words");
}

TEST_F(TeamInfoTest, EnergyRecoversByTheActionInterval)
{
    defines({{"RECOVER_TIME_ACTION", "300"}});
    UserTeamInfo* team = UserTeamInfo::shared();
    ASSERT_TRUE(answer("3oU9Ktb7", R"({"B6kyCQ9M":8,"m0bD2zwU":10,"5sEbN01y":600})"));
    platform::DeviceClock::advance(301 * 1000000LL);
    team->updateEnergy();
    EXPECT_EQ(team->getEnergy(), 9);
    EXPECT_EQ(team->getEnergyRemainSeconds(), 299);
}

using OptionSettingsTest = PlayerStateFixture;

TEST_F(OptionSettingsTest, TheUnitLockRankResetsUnlessThePartMerges)
{
    UserConfigInfo* config = UserConfigInfo::shared();
    const auto read = [](int option, const std::string& json) {
        UserOptionInfoResponse* part = new UserOptionInfoResponse(option);
        picojson::value value;
        picojson::parse(value, json);
        const bool ok = ResponseData::parseTagValue(part, value);
        part->release();
        return ok;
    };
    ASSERT_TRUE(answer("Dqx0MA42", R"([{"27RyqAGe":"UNIT_LOCK_RANK","ayUH8g4q":"3,4,5"},{"27RyqAGe":"OTHER","ayUH8g4q":"x"}])"));
    EXPECT_EQ(config->getUnitLockRank(), "3,4,5");
    ASSERT_TRUE(read(1, R"([{"27RyqAGe":"OTHER","ayUH8g4q":"y"}])"));
    EXPECT_EQ(config->getUnitLockRank(), "3,4,5");
    ASSERT_TRUE(answer("Dqx0MA42", R"([{"27RyqAGe":"OTHER","ayUH8g4q":"y"}])"));
    EXPECT_EQ(config->getUnitLockRank(), "4,5");
    ASSERT_TRUE(read(1, R"([{"27RyqAGe":"UNIT_LOCK_RANK","ayUH8g4q":"5"}])"));
    EXPECT_EQ(config->getUnitLockRank(), "5");
    config->resetUnitLockRank();
    EXPECT_EQ(config->getUnitLockRank(), "4,5");
    EXPECT_TRUE(config->isOption13Set());
    EXPECT_EQ(config->getOption15(), 3);
    EXPECT_EQ(config->getOption20(), -1);
}

}  // namespace
