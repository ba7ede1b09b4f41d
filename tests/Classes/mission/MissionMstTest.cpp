// The mission table over a master the content builder writes: every field from its key, the
// narrow fields held at their limits, lookups by id, index and dungeon, the index cache with
// its dungeon section, and the energy cost under free play, bonuses and reduction campaigns.

#include "Classes/data/DataMstManager.h"
#include "Classes/data/DefineMst.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/MstFileTable.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/mst/ReductionExtMstList.h"
#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/event/EventSetMstList.h"
#include "Classes/mission/DungeonBonusMstList.h"
#include "Classes/mission/MissionMstList.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/util/LogSink.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCString.h"
#include "engine/platform/WritableDataRoot.h"
#include "platform/clock/DeviceClock.h"

#include "server/ContentBuilder.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

constexpr const char* kMissionFile = "24Eka6wL";
constexpr std::int64_t kMissionNow = 1735732800;

std::vector<int> idsOf(GenericArray<MissionMst*>* missions)
{
    std::vector<int> ids;
    for (unsigned int i = 0; i < missions->count(); ++i) ids.push_back(missions->objectAtIndex(i)->getId());
    return ids;
}

class MissionMstTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        engine::platform::setWritableDataRoot(dir.path());
        ASSERT_TRUE(KeyTable::loadForTesting(dir.write("keys.tsv", "file\tF_MISSION_MST\tmissionKey01\n")));
        platform::DeviceClock::setFixedTime(kMissionNow);
        ServerTimeInfo::shared()->setClockOffset(0);
        // Three hand-made rows, then the builder's fixture: 300 missions over 12 dungeons.
        writer.addRecord({{"qo3PECw6", picojson::value("1")},       {"G4L0YIB2", picojson::value("Reed bank")},
                          {"Z0EN6jSh", picojson::value("3")},       {"9Pb24aSy", picojson::value("2")},
                          {"Esxe71j3", picojson::value("4")},       {"uv60hgDW", picojson::value("5")},
                          {"U9iHsau3", picojson::value("21103")},   {"juA0Z4m7", picojson::value("11,12")},
                          {"dIPkNn61", picojson::value("13")},      {"1C7GDEv4", picojson::value("14")},
                          {"q4f9IdMs", picojson::value("7,8")},     {"CQN15Hgr", picojson::value("1")},
                          {"B6kyCQ9M", picojson::value("300")},     {"bs60p4LC", picojson::value("71")},
                          {"6w4xiIsS", picojson::value("72")},      {"DYTx1Is3", picojson::value("73")},
                          {"Y4VoF8yu", picojson::value("2")},       {"fV4Jn13q", picojson::value("2207:1:1:1:9:6")},
                          {"Kn03YQLk", picojson::value("12")},      {"8xi6Xvyk", picojson::value("999")},
                          {"gQR24kST", picojson::value("4")},       {"0VkYZx1a", picojson::value("1")},
                          {"0VCy3xHN", picojson::value("1:5")},     {"69fVGgcI", picojson::value("1")},
                          {"MxLFKZ13", picojson::value("9,0,0,0,3")}, {"L4TfoBF9", picojson::value("40:2:12:9")},
                          {"1e6GAFXC", picojson::value("-300")}});
        writer.addRecord({{"qo3PECw6", picojson::value("2")}, {"U9iHsau3", picojson::value("900")}});
        writer.addRecord({{"qo3PECw6", picojson::value("3")}, {"U9iHsau3", picojson::value("900")},
                          {"fV4Jn13q", picojson::value("1:1")}, {"B6kyCQ9M", picojson::value("x")}});
        server::addFixtureMissions(writer, 5000, 300, 12);
        ASSERT_TRUE(writer.write(masterPath()));
        MissionMstList::registerTable();
        DataMstManager::shared()->registerLoaders();
        MissionMstList::shared()->setVersion(1);
    }
    void TearDown() override
    {
        LogSink::setListener(nullptr);
        MissionMstList::shared()->clear();
        MissionMstList::shared()->setVersion(0);
        MstFileTable::unregisterTable("F_MISSION_MST");
        DataMstManager::shared()->registerLoaders();
        DungeonBonusMstList::shared()->removeAllObjects();
        ReductionExtMstList::shared()->removeAllObjects();
        DefineMst::shared()->removeAllObjects();
        UserTeamInfo::shared()->setLevel(1);
        UserSwitchInfo::shared()->clearAll();
        SwitchMstList::shared()->clearData();
        ServerTimeInfo::shared()->setClockOffset(0);
        platform::DeviceClock::useRealClocks();
        KeyTable::clear();
        engine::platform::setWritableDataRoot("");
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    std::string masterPath() const { return getWritableDirectory() + MstDataLoader::makeMstFileName(kMissionFile, 1); }
    std::string cachePath() const { return getWritableDirectory() + std::string(kMissionFile) + ".i"; }
    // The fixture's missions of a dungeon, in file order.
    static std::vector<int> fixtureIdsOf(int dungeon)
    {
        std::vector<int> ids;
        for (int i = dungeon - 100; i < 300; i += 12) ids.push_back(5000 + i);
        return ids;
    }

    testsupport::TempDir dir;
    server::MasterFileWriter writer{"missionKey01"};
};

TEST_F(MissionMstTest, EveryFieldReadsFromItsKeyAndNarrowFieldsHoldAtTheirLimits)
{
    std::vector<std::string> lines;
    LogSink::setListener([&lines](const std::string& line) { lines.push_back(line); });
    MissionMstList* missions = MissionMstList::shared();
    ASSERT_EQ(missions->load(), 0);
    const MissionMst* m = missions->getMissionMst(1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getOrder(), 3);
    EXPECT_EQ(m->getWorldId(), 2);
    EXPECT_EQ(m->getLandId(), 4);
    EXPECT_EQ(m->getAreaId(), 5);
    EXPECT_EQ(m->getDungeonId(), 21103);
    EXPECT_EQ(m->getOpenSwitches(), "11,12");
    EXPECT_EQ(m->getClearSwitches(), "13");
    EXPECT_EQ(m->getCloseSwitches(), "14");
    EXPECT_EQ(m->getResourceIds(), "7,8");
    EXPECT_EQ(m->getCostRule(), 1);
    EXPECT_EQ(m->getEnergyCost(), 255) << "300 is held at the top, not wrapped to 44";
    EXPECT_EQ(m->getMapSoundResourceId(), 71);
    EXPECT_EQ(m->getBattleSoundResourceId(), 72);
    EXPECT_EQ(m->getBattleBgId(), 73);
    EXPECT_EQ(m->getBattleType(), 2);
    EXPECT_EQ(m->getSupportSelection(), 2207);
    EXPECT_EQ(m->getContinueAllowed(), 1);
    EXPECT_EQ(m->getGiveUpAllowed(), 1);
    EXPECT_EQ(m->getRestrictionFlag(), 1);
    EXPECT_EQ(m->getExitKind(), 6);
    EXPECT_EQ(m->getRuleId(), "12");
    EXPECT_EQ(m->getWaveCount(), 255);
    EXPECT_EQ(m->getMissionType(), 4);
    EXPECT_EQ(m->getNewFlag(), 1);
    EXPECT_EQ(m->getBattleRestrictions(), "1:5");
    EXPECT_EQ(m->getSpecialCondition(), 1);
    EXPECT_EQ(m->getRaidParams(), "9,0,0,0,3");
    EXPECT_EQ(m->getAdventValue(), -128);
    EXPECT_EQ(m->getAnalyticsCategory(), "Vortex Daily");
    int point[4] = {};
    ASSERT_TRUE(m->getReturnPoint(point));
    EXPECT_EQ(std::vector<int>(point, point + 4), (std::vector<int>{40, 2, 12, 9}));
    EXPECT_EQ(lines.size(), 1u) << "one line for the row, however many fields were held";

    // No settings text: nothing selectable, continue and give-up forbidden, exit kind 0; a short
    // one reads its missing positions as 0; a cost that is no number reads 0.
    for (int id : {2, 3}) {
        const MissionMst* plain = missions->getMissionMst(id);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain->getSupportSelection(), id == 3 ? 1 : 0);
        EXPECT_EQ(plain->getContinueAllowed(), id == 3 ? 1 : 0);
        EXPECT_EQ(plain->getGiveUpAllowed(), 0);
        EXPECT_EQ(plain->getExitKind(), 0);
        EXPECT_EQ(plain->getEnergyCost(), 0);
        EXPECT_FALSE(plain->getReturnPoint(point)) << "fewer than four values are not applied";
    }
    EXPECT_FALSE(missions->getMissionMst(5000)->getReturnPoint(point)) << "two values";
}

TEST_F(MissionMstTest, SupportSelectionFollowsNoneAlwaysOrTheNamedSwitch)
{
    MissionMst* mission = MissionMst::create();
    EXPECT_FALSE(mission->isSupportSelectable());
    mission->setSupportSelection(1);
    EXPECT_TRUE(mission->isSupportSelectable());
    mission->setSupportSelection(2207);
    SwitchMstList::shared()->setSwitch(2207, 3, 5);
    EXPECT_FALSE(mission->isSupportSelectable());
    UserSwitchInfo::shared()->turnOnSwitch(2207);
    EXPECT_TRUE(mission->isSupportSelectable());
}

TEST_F(MissionMstTest, MissionsAreFoundByIdIndexAndDungeon)
{
    MissionMstList* missions = MissionMstList::shared();
    ASSERT_EQ(missions->load(), 0);
    MissionMst* first = missions->getMissionMst(5013);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(missions->getMissionMst(5013), first) << "the record is kept";
    EXPECT_EQ(missions->find(5013), first);
    EXPECT_EQ(missions->getMissionMst(4999), nullptr);

    EXPECT_EQ(idsOf(missions->getMissionsOfDungeon(101)), fixtureIdsOf(101));
    EXPECT_EQ(idsOf(missions->getMissionsOfDungeon(900)), (std::vector<int>{2, 3}));
    EXPECT_EQ(missions->getMissionsOfDungeon(55)->count(), 0u);

    EXPECT_EQ(missions->getMissionMstAt(0)->getId(), 1);
    EXPECT_EQ(missions->getMissionMstAt(3)->getId(), 5000);
    EXPECT_EQ(missions->getMissionMstAt(302)->getId(), 5299);
    EXPECT_EQ(missions->getMissionMstAt(303), nullptr);
    EXPECT_EQ(missions->getMissionMstAt(-1), nullptr);

    EXPECT_TRUE(missions->isAllianceMission(1));
    EXPECT_FALSE(missions->isAllianceMission(2));
    EXPECT_FALSE(missions->isAllianceMission(77));
}

TEST_F(MissionMstTest, TheIndexAndDungeonListsRestoreFromTheCacheAndABadCacheIsRebuilt)
{
    MissionMstList* missions = MissionMstList::shared();
    ASSERT_EQ(missions->load(), 0);
    const server::MissionIndexSections sections = server::missionIndexSections(writer);
    ASSERT_EQ(testsupport::TempDir::read(cachePath()), server::indexCacheBytes(1, sections.all()))
        << "the client writes the builder's bytes";

    // A cache whose dungeon 101 lists one mission is obeyed (the lines are not read again); one
    // that also lists an id the key index lacks is refused and indexed again from the file.
    auto dungeonSection = [](const std::vector<std::uint32_t>& ids) {
        std::string section;
        auto put16 = [&section](std::uint16_t v) { section.append(reinterpret_cast<const char*>(&v), 2); };
        auto put32 = [&section](std::uint32_t v) { section.append(reinterpret_cast<const char*>(&v), 4); };
        put16(1);
        put32(101);
        put16(static_cast<std::uint16_t>(ids.size()));
        for (std::uint32_t id : ids) put32(id);
        return section;
    };
    missions->clear();
    ASSERT_TRUE(server::writeIndexCache(getWritableDirectory(), kMissionFile, 1, sections.keys + dungeonSection({5013})));
    ASSERT_EQ(missions->load(), 0);
    EXPECT_EQ(idsOf(missions->getMissionsOfDungeon(101)), (std::vector<int>{5013}));

    for (const std::string& bad : {sections.keys + dungeonSection({5013, 777777}),
                                   sections.keys + sections.dungeons.substr(0, sections.dungeons.size() - 3),
                                   sections.keys, sections.keys.substr(0, 9)}) {
        missions->clear();
        ASSERT_TRUE(server::writeIndexCache(getWritableDirectory(), kMissionFile, 1, bad));
        ASSERT_EQ(missions->load(), 0);
        EXPECT_EQ(idsOf(missions->getMissionsOfDungeon(101)), fixtureIdsOf(101)) << "indexed again from the file";
        EXPECT_EQ(testsupport::TempDir::read(cachePath()), server::indexCacheBytes(1, sections.all()));
    }
}

TEST_F(MissionMstTest, ALineThatNoLongerDecryptsYieldsNoRecord)
{
    MissionMstList* missions = MissionMstList::shared();
    ASSERT_EQ(missions->load(), 0);
    std::uint32_t offset = 0;
    writer.forEachRecordLine([&offset](const picojson::object& record, std::uint32_t at, std::uint32_t) {
        if (record.at("qo3PECw6").get<std::string>() == "5020") offset = at;
    });
    ASSERT_GT(offset, 0u);
    {
        std::fstream file(masterPath(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(offset + 4);
        file.write("@@@@", 4);
    }
    EXPECT_EQ(missions->getMissionMst(5020), nullptr);
    EXPECT_NE(missions->getMissionMst(5021), nullptr);
}

class MissionEnergyCostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        platform::DeviceClock::setFixedTime(kMissionNow);
        ServerTimeInfo::shared()->setClockOffset(0);
        DefineMst::shared()->setObject(engine::CCString::create("5"), "DUNGEON_NO_COST_LV");
        UserTeamInfo::shared()->setLevel(5);
        addRule(7, 4, 3, "101");
        addRule(3, 1, 2, "1");
        addRule(8, 1, 1, "");
    }
    void TearDown() override
    {
        ReductionExtMstList::shared()->removeAllObjects();
        DefineMst::shared()->removeAllObjects();
        UserTeamInfo::shared()->setLevel(1);
        ServerTimeInfo::shared()->setClockOffset(0);
        platform::DeviceClock::useRealClocks();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    static void addRule(int id, int kind, int mode, const char* values)
    {
        auto* rule = new ReductionExtMst();
        rule->setId(id);
        rule->setCandidateKind(kind);
        rule->setRuleType(mode);
        rule->setIdList(values);
        ReductionExtMstList::shared()->setObject(rule, id);
        rule->release();
    }
    static MissionMst* mission(int cost, int dungeon = 102, int costRule = 0)
    {
        MissionMst* m = MissionMst::create();
        m->setId(dungeon * 10);
        m->setWorldId(1);
        m->setLandId(10);
        m->setAreaId(100);
        m->setDungeonId(dungeon);
        m->setEnergyCost(cost);
        m->setCostRule(costRule);
        return m;
    }
    static DungeonBonusMst* bonus(int kind, std::int64_t start, std::int64_t end)
    {
        DungeonBonusMst* b = DungeonBonusMst::create();
        b->setKind(kind);
        b->setStartTime(static_cast<int>(start));
        b->setEndTime(static_cast<int>(end));
        return b;
    }
    static EventSetMst* campaign(const char* rules, std::int64_t start, std::int64_t end)
    {
        EventSetMst* e = EventSetMst::create();
        e->setEventKey("ACTION_P_REDUCTION");
        e->setParamText(rules);
        e->setStartTime(start);
        e->setEndTime(end);
        return e;
    }
};

TEST_F(MissionEnergyCostTest, FreePlayBonusesAndCampaignsDecideTheCost)
{
    const DungeonBonusMst* half = bonus(DungeonBonusMst::kKindHalfEnergy, kMissionNow - 10, kMissionNow + 10);
    const EventSetMst* running = campaign("7,3", kMissionNow - 10, kMissionNow + 10);
    struct Case {
        const char* what;
        int cost, level, costRule;
        const DungeonBonusMst* bonus;
        const EventSetMst* campaign;
        int expected;
    };
    const Case cases[] = {
        {"full cost", 7, 5, 0, nullptr, nullptr, 7},
        {"level equal to the free-play level pays", 7, 5, 0, nullptr, nullptr, 7},
        {"below the free-play level", 7, 4, 0, nullptr, nullptr, 0},
        {"cost rule 1 below the free-play level", 7, 4, 1, nullptr, nullptr, 7},
        {"cost rule 1 under a campaign", 7, 5, 1, nullptr, running, 7},
        {"half-energy bonus rounds up", 7, 5, 0, half, nullptr, 4},
        {"half of 5", 5, 5, 0, half, nullptr, 3},
        {"half of 1", 1, 5, 0, half, nullptr, 1},
        {"half of 0", 0, 5, 0, half, nullptr, 0},
        {"another kind of bonus", 7, 5, 0, bonus(2, kMissionNow - 10, kMissionNow + 10), nullptr, 7},
        {"bonus ending now still halves", 7, 5, 0, bonus(1, kMissionNow - 10, kMissionNow), nullptr, 4},
        {"bonus starting now halves", 7, 5, 0, bonus(1, kMissionNow, kMissionNow + 10), nullptr, 4},
        {"bonus ended", 7, 5, 0, bonus(1, kMissionNow - 10, kMissionNow - 1), nullptr, 7},
        {"campaign covering the dungeon", 7, 5, 0, nullptr, running, 4},
        {"campaign ending now", 7, 5, 0, nullptr, campaign("7,3", kMissionNow - 10, kMissionNow), 7},
        {"campaign of unknown rules", 7, 5, 0, nullptr, campaign("41,42", kMissionNow - 10, kMissionNow + 10), 7},
    };
    for (const Case& c : cases) {
        UserTeamInfo::shared()->setLevel(c.level);
        EXPECT_EQ(mission(c.cost, 102, c.costRule)->getEnergyCost(c.bonus, c.campaign), c.expected) << c.what;
    }
}

TEST_F(MissionEnergyCostTest, ReductionRulesCoverByTheMostSpecificDecidingKind)
{
    const EventSetMst* running = campaign("7,3", kMissionNow - 10, kMissionNow + 10);
    EXPECT_TRUE(mission(6, 102)->isEnergyReduced(running));
    EXPECT_FALSE(mission(6, 101)->isEnergyReduced(running)) << "the dungeon's exclusion decides";
    EXPECT_FALSE(mission(6, 101)->isEnergyReduced(campaign("7,8", kMissionNow - 10, kMissionNow + 10)))
        << "a world-wide rule after a decisive exclusion has no effect";
    EXPECT_FALSE(mission(6, 102)->isEnergyReduced(nullptr));

    // The current cost finds the dungeon's bonus and the running campaign by itself.
    DungeonBonusMst* stored = bonus(1, kMissionNow - 10, kMissionNow + 10);
    stored->setDungeonId(101);
    DungeonBonusMstList::shared()->setObject(stored, 101);
    EXPECT_EQ(mission(9, 101)->getCurrentEnergyCost(), 5);
    DungeonBonusMstList::shared()->removeAllObjects();
    EXPECT_EQ(mission(9, 101)->getCurrentEnergyCost(), 9);
}

TEST(MissionInfo, KeepsItsFourValues)
{
    MissionInfo* info = MissionInfo::shared();
    info->setText("alpha");
    info->setMode(3);
    info->setMultiplier(1.5f);
    info->setTestText("beta");
    EXPECT_EQ(info->getText(), "alpha");
    EXPECT_EQ(info->getMode(), 3);
    EXPECT_FLOAT_EQ(info->getMultiplier(), 1.5f);
    EXPECT_EQ(info->getTestText(), "beta");
    info->clearMode();
    info->setTestText("");
    EXPECT_EQ(info->getMode(), 0);
    EXPECT_EQ(info->getText(), "alpha");
}

}  // namespace
