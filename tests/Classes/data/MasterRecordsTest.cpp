#include "Classes/data/DefineMst.h"
#include "Classes/data/MapResourceMstList.h"
#include "Classes/data/UserLevelMstList.h"
#include "Classes/data/mst/AIMstList.h"
#include "Classes/data/mst/CaptureMstList.h"
#include "Classes/data/mst/DiamondMstList.h"
#include "Classes/data/mst/ExplainMst.h"
#include "Classes/data/mst/FunctionMstList.h"
#include "Classes/data/mst/GameTitleMstList.h"
#include "Classes/data/mst/IconMstList.h"
#include "Classes/data/mst/MstResponseParts.h"
#include "Classes/data/mst/PictureStoryMstList.h"
#include "Classes/data/mst/ReductionExtMstList.h"
#include "Classes/data/mst/RuleMstList.h"
#include "Classes/data/mst/TickerDefineMessageMstList.h"
#include "Classes/data/mst/TicketMstList.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/ResponseData.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/UserDiamondInfo.h"
#include "tests/Classes/data/MstFixture.h"

namespace {

// Parses `json` and hands it to the part as an answer tag's value would be.
bool feedPart(ResponseData* part, const std::string& json)
{
    picojson::value value;
    EXPECT_TRUE(picojson::parse(value, json).empty()) << json;
    const bool ok = ResponseData::parseTagValue(part, value);
    part->release();
    return ok;
}

std::vector<int> ticketIds(GenericArray<TicketMst*>* tickets)
{
    std::vector<int> ids;
    for (unsigned int i = 0; i < tickets->count(); ++i) ids.push_back(tickets->objectAtIndex(i)->getId());
    return ids;
}

class MasterRecordsTest : public MstFixture {
protected:
    void SetUp() override
    {
        MstFixture::SetUp();
        ASSERT_TRUE(writer.loadKeys(root.path(), {"F_RULE_MST", "F_CAPTURE_MST", "F_TICKET_MST", "F_DEFINE_MST",
                                                   "F_FUNCTION_MST", "F_GAME_TITLE_MST", "F_TICKER_DEFINE_MESSAGE_MST",
                                                   "F_DIAMOND_MST", "F_TEAM_LV_MST", "F_RESOURCE_MAP_MST",
                                                   "F_AI_MST", "F_ICON_MST"}));
        for (const char* key : {"F_AI_MST", "F_RULE_MST", "F_CAPTURE_MST", "F_TICKET_MST", "F_DEFINE_MST", "F_FUNCTION_MST",
                                "F_GAME_TITLE_MST", "F_TICKER_DEFINE_MESSAGE_MST", "F_DIAMOND_MST", "F_TEAM_LV_MST",
                                "F_RESOURCE_MAP_MST", "F_ICON_MST"})
            DataMstManager::shared()->setLoaderVersion(key, 1);
    }
    void TearDown() override
    {
        RuleMstList::shared()->resetIndex();
        AIMstList::shared()->resetIndex();
        CaptureMstList::shared()->resetIndex();
        TicketMstList::shared()->resetIndex();
        MapResourceMstList::shared()->resetIndex();
        DefineMst::shared()->removeAllObjects();
        FunctionMstList::shared()->removeAllObjects();
        GameTitleMstList::shared()->removeAllObjects();
        TickerDefineMessageMstList::shared()->removeAllObjects();
        DiamondMstList::shared()->removeAllObjects();
        IconMstList::shared()->removeAllObjects();
        UserLevelMstList::shared()->clear();
        ReductionExtMstList::shared()->removeAllObjects();
        UserDiamondInfo::shared()->clear();
        ResponseTagTable::unregisterFactory("ReductionExtMstResponse");
        ResponseTagTable::unregisterFactory("UserDiamondInfoResponse");
        TextManager::shared()->clearAll();
        MstFixture::TearDown();
    }
    void putTable(const char* fileKey, const char* fileName, const std::vector<std::string>& rows)
    {
        put(std::string("Ver1_") + fileName + ".dat", writer.file(fileKey, rows));
    }
};

TEST_F(MasterRecordsTest, RulesReadTheirRowAndNameTheirTextsById)
{
    putTable("F_RULE_MST", "7s4egUBN",
             {R"({"Nd1B6ioG":12,"76rpk94Z":"3","G4L0YIB2":"moss","6uvHX2JG":"x","rmhN3X5F":"y","Pzn5h0Ga":"fern"})"});
    RuleMstList* rules = RuleMstList::shared();
    EXPECT_EQ(DataMstManager::shared()->getLoader("F_RULE_MST"), static_cast<MstDataLoader*>(rules));
    ASSERT_EQ(rules->load(), 0);
    RuleMst* rule = rules->getObject(12);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->getId(), 12);
    EXPECT_EQ(rule->getNumber(), 3);
    EXPECT_EQ(rule->getFirstText(), "moss");
    EXPECT_EQ(rule->getSecondText(), "fern");
    // Texts from the text store's master texts; the key itself where there is none.
    TextManager::shared()->getMstTexts()["MST_RULE_DESC_12"] = "Keep the lantern lit";
    EXPECT_EQ(rule->getDescription(), "Keep the lantern lit");
    EXPECT_EQ(rule->getConditionText(), "MST_RULE_COND_12");
    EXPECT_EQ(rules->getObject(13), nullptr);

    ExplainMst* explain = new ExplainMst();
    explain->setKeys("MST_TOWN_SHORT", "MST_TOWN_LONG", 7);
    EXPECT_EQ(explain->getShortKey(), "MST_TOWN_SHORT_7");
    TextManager::shared()->getMstTexts()["MST_TOWN_SHORT_7"] = "A quiet harbour";
    EXPECT_EQ(explain->getShortText(), "A quiet harbour");
    EXPECT_EQ(explain->getLongText(), "MST_TOWN_LONG_7");
    explain->release();
}

TEST_F(MasterRecordsTest, AiRulesAreKeyedByIdAndOrderAndSplitTheirConditions)
{
    putTable("F_AI_MST", "PCm9K3no",
             {R"({"8a6gAwN9":"31","w7VR6ypY":"1","B2FW5Qjq":"hp<50#turn>2","piK07TV4":"2","VuUTL8v6":"random:1",)"
              R"("z5hB3P01":"skill@0@0","ixDq7yJ8":"37.5"})",
              R"({"8a6gAwN9":"31","w7VR6ypY":"2","B2FW5Qjq":"##alone","piK07TV4":"1","VuUTL8v6":"self:0",)"
              R"("z5hB3P01":"attack@0@0","ixDq7yJ8":"odd"})"});
    AIMstList* rules = AIMstList::shared();
    EXPECT_EQ(rules, AIMstList::shared());
    EXPECT_EQ(DataMstManager::shared()->getLoader("F_AI_MST"), static_cast<MstDataLoader*>(rules));
    ASSERT_EQ(rules->load(), 0);
    AIMst* first = rules->getObject({31, 1});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAiIdText(), "31");
    EXPECT_EQ(first->getOrder(), 1);
    EXPECT_EQ(first->getUnitConditionText(), "hp<50");
    EXPECT_EQ(first->getSelfConditionText(), "turn>2");
    EXPECT_EQ(first->getTargetType(), 2);
    EXPECT_EQ(first->getTargetText(), "random:1");
    EXPECT_EQ(first->getActionText(), "skill@0@0");
    EXPECT_FLOAT_EQ(first->getRate(), 37.5f);
    EXPECT_EQ(rules->getObject({31, 1}), first) << "kept once read";
    AIMst* second = rules->getObject({31, 2});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getUnitConditionText(), "") << "empty pieces vanish";
    EXPECT_EQ(second->getSelfConditionText(), "alone");
    EXPECT_EQ(second->getRate(), 0.0f);
    EXPECT_EQ(rules->getObject({31, 3}), nullptr);
}

TEST_F(MasterRecordsTest, MapResourcesAreFoundByIdAndByPlaceInIdOrder)
{
    putTable("F_RESOURCE_MAP_MST", "C0HjE5OB",
             {R"({"Xtg01gcC":30,"dX0SkK3j":"400","pJ56sAEo":"tide.acb","3LHdc6Qa":"sound/bgm"})",
              R"({"Xtg01gcC":10,"dX0SkK3j":"1","pJ56sAEo":"dune.png","3LHdc6Qa":"map"})",
              R"({"Xtg01gcC":20,"dX0SkK3j":"1","pJ56sAEo":"reef.png","3LHdc6Qa":"map"})"});
    MapResourceMstList* maps = MapResourceMstList::shared();
    EXPECT_EQ(DataMstManager::shared()->getLoader("F_RESOURCE_MAP_MST"), static_cast<MstDataLoader*>(maps));
    ASSERT_EQ(maps->load(), 0);
    MapResourceMst* tide = maps->getResourceMst(30);
    ASSERT_NE(tide, nullptr);
    EXPECT_EQ(tide->getType(), 400);
    EXPECT_EQ(tide->getFileName(), "tide.acb");
    EXPECT_EQ(tide->getSubFolder(), "sound/bgm");
    EXPECT_EQ(maps->getResourceMst(31), nullptr);
    ASSERT_NE(maps->getObjectAt(0), nullptr);
    EXPECT_EQ(maps->getObjectAt(0)->getId(), 10);
    EXPECT_EQ(maps->getObjectAt(2)->getId(), 30);
    EXPECT_EQ(maps->getObjectAt(3), nullptr);
}

TEST_F(MasterRecordsTest, CapturesAndTicketsKeepTheirGroupsInTheIndexCache)
{
    putTable("F_CAPTURE_MST", "09cZnmeE",
             {R"({"7vP5FOtq":5,"qo3PECw6":2,"v7aU2jer":"dune","Z0EN6jSh":4,"ABv20RFN":"z"})",
              R"({"7vP5FOtq":3,"qo3PECw6":2})", R"({"7vP5FOtq":5,"qo3PECw6":9})", R"({"7vP5FOtq":8,"qo3PECw6":1})"});
    putTable("F_TICKET_MST", "95KFiNTM",
             {R"({"zJ1A6HXm":1,"zF6QIY2r":50,"X1IuZnj2":""})", R"({"zJ1A6HXm":2,"zF6QIY2r":50,"X1IuZnj2":"7,8"})",
              R"({"zJ1A6HXm":3,"zF6QIY2r":60,"X1IuZnj2":"9"})", R"({"zJ1A6HXm":4,"zF6QIY2r":50,"X1IuZnj2":"8"})"});
    for (int pass = 0; pass < 2; ++pass) {
        CaptureMstList* captures = CaptureMstList::shared();
        TicketMstList* tickets = TicketMstList::shared();
        ASSERT_EQ(captures->load(), 0) << pass;
        ASSERT_EQ(tickets->load(), 0) << pass;
        EXPECT_EQ(captures->getCaptureIds(2), (std::vector<int>{5, 3})) << pass;  // a repeated id enters once
        EXPECT_TRUE(captures->getCaptureIds(9).empty()) << pass;
        GenericArray<CaptureMst*>* group = captures->getCaptures(2);
        ASSERT_EQ(group->count(), 2u) << pass;
        EXPECT_EQ(group->objectAtIndex(0)->getText(), "dune");
        EXPECT_EQ(group->objectAtIndex(0)->getNumber(), 4);
        EXPECT_EQ(group->objectAtIndex(0)->getInfoText(), "MST_CAPTURE_INFO_5");
        // A mission's captures list by their order value; a mission without rows gives null.
        GenericArray<CaptureMst*>* ordered = captures->getCapturesOfMission(2);
        ASSERT_NE(ordered, nullptr);
        ASSERT_EQ(ordered->count(), 2u);
        EXPECT_EQ(ordered->objectAtIndex(0)->getId(), 3) << pass;
        EXPECT_EQ(captures->getCapturesOfMission(9), nullptr) << pass;

        EXPECT_EQ(ticketIds(tickets->getTickets(8, 50)), (std::vector<int>{1, 2, 4})) << pass;
        EXPECT_EQ(ticketIds(tickets->getTickets(7, 50)), (std::vector<int>{1, 2})) << pass;
        EXPECT_EQ(ticketIds(tickets->getTickets(7, 60)), std::vector<int>{}) << pass;
        EXPECT_EQ(ticketIds(tickets->getTickets(7, 70)), std::vector<int>{}) << pass;
        // The second pass restores index and groups from the cache files: the master files'
        // rows are not decrypted again.
        EXPECT_TRUE(exists("09cZnmeE.i"));
        EXPECT_TRUE(exists("95KFiNTM.i"));
    }
    // A damaged group section sends the table back to its master file.
    std::string cache = testsupport::TempDir::read(writable("95KFiNTM.i"));
    put("95KFiNTM.i", cache.substr(0, cache.size() - 6) + cache.substr(cache.size() - 4));
    ASSERT_EQ(TicketMstList::shared()->load(), 0);
    EXPECT_EQ(testsupport::TempDir::read(writable("95KFiNTM.i")), cache);
    EXPECT_EQ(ticketIds(TicketMstList::shared()->getTickets(9, 60)), std::vector<int>{3});
}

TEST_F(MasterRecordsTest, DefineConstantsAsNumbersAndFlags)
{
    putTable("F_DEFINE_MST", "zg5P1AxM",
             {R"({"AK8Nn7ta":"F","YjIUDJ97":"false"})", R"({"AK8Nn7ta":"Z","YjIUDJ97":"0"})",
              R"({"AK8Nn7ta":"E","YjIUDJ97":""})", R"({"AK8Nn7ta":"O","YjIUDJ97":"1"})",
              R"({"AK8Nn7ta":"T","YjIUDJ97":"true"})", R"({"AK8Nn7ta":"N","YjIUDJ97":"12ab"})",
              R"({"AK8Nn7ta":"X","YjIUDJ97":"x1"})", R"({"AK8Nn7ta":"R","YjIUDJ97":"2.5"})"});
    DefineMst* defines = DefineMst::shared();
    ASSERT_EQ(defines->load(), 0);
    const struct {
        const char* name;
        bool flag;
        unsigned int number;
        float real;
    } cases[] = {
        {"F", false, 0, 0.0f}, {"Z", false, 0, 0.0f}, {"E", false, 77, 0.0f},  {"O", true, 1, 1.0f},
        {"T", true, 0, 0.0f},  {"N", true, 12, 12.0f}, {"X", true, 0, 0.0f},    {"R", true, 2, 2.5f},
        {"MISSING", false, 77, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(defines->getBool(c.name), c.flag) << c.name;
        EXPECT_EQ(defines->getUnsigned(c.name, 77), c.number) << c.name;
        EXPECT_FLOAT_EQ(defines->getFloat(c.name), c.real) << c.name;
    }
}

TEST_F(MasterRecordsTest, ReductionRulesComeFromTheirAnswerPart)
{
    registerMstResponseParts();
    ResponseData* part = createResponseForTag("NGwZ8y7X", false);
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(feedPart(part, R"([{"Y1CU8hNA":"4","26BRbgSG":"two","1hmboUt6":"5","QJ1Bs73K":"10,11"},
                                   {"Y1CU8hNA":"6","26BRbgSG":"2"},
                                   {"Y1CU8hNA":"4","26BRbgSG":"3","QJ1Bs73K":"12"}])"));
    ReductionExtMstList* rules = ReductionExtMstList::shared();
    ASSERT_EQ(rules->count(), 2u);
    EXPECT_EQ(rules->objectForKey(4)->getRuleType(), 3);  // the later row of an id replaces
    EXPECT_EQ(rules->objectForKey(4)->getIdList(), "12");
    EXPECT_EQ(rules->objectForKey(6)->getIdList(), "");
    EXPECT_EQ(rules->objectForKey(6)->getCandidateKind(), 0);

    ASSERT_TRUE(feedPart(new ReductionExtMstResponse(0), R"({"Y1CU8hNA":"9","26BRbgSG":"x7","1hmboUt6":"5"})"));
    ASSERT_EQ(rules->count(), 1u);  // option 0 starts from an empty table
    EXPECT_EQ(rules->objectForKey(9)->getRuleType(), 0);
    EXPECT_EQ(rules->objectForKey(9)->getCandidateKind(), 5);
    ASSERT_TRUE(feedPart(new ReductionExtMstResponse(1), R"({"Y1CU8hNA":"10"})"));
    EXPECT_EQ(rules->count(), 2u);  // any other option merges
}

TEST_F(MasterRecordsTest, KeyedTablesReadTheirRowsThroughTheirRowReaders)
{
    putTable("F_FUNCTION_MST", "8pwfm4e0",
             {R"({"G1nfeht7":"FUNCTION_TIDE","5U0bAqgR":"3","juA0Z4m7":"1,2"})", R"({"G1nfeht7":"FUNCTION_GLOW"})"});
    putTable("F_GAME_TITLE_MST", "84F9GrbT",
             {R"({"pgN95uQr":"31","G4L0YIB2":"ignored","z2q6CaZt":"reef","0HUPxDf1":"8"})",
              R"({"z2q6CaZt":"no id"})"});
    putTable("F_TICKER_DEFINE_MESSAGE_MST", "lCS4Tox6",
             {R"({"m5XRK9LB":"1","Z0EN6jSh":"1","Wk1v6upb":"Welcome, wanderer"})", R"({"m5XRK9LB":"2"})"});
    ASSERT_EQ(FunctionMstList::shared()->load(), 0);
    ASSERT_EQ(GameTitleMstList::shared()->load(), 0);
    ASSERT_EQ(TickerDefineMessageMstList::shared()->load(), 0);

    FunctionMst* tide = FunctionMstList::shared()->objectForKey("FUNCTION_TIDE");
    ASSERT_NE(tide, nullptr);
    EXPECT_EQ(tide->getValue(), 3);
    EXPECT_EQ(tide->getSwitchList(), "1,2");
    ASSERT_NE(FunctionMstList::shared()->objectForKey("FUNCTION_GLOW"), nullptr);
    EXPECT_EQ(FunctionMstList::shared()->objectForKey("FUNCTION_GLOW")->getSwitchList(), "");

    GameTitleMst* title = GameTitleMstList::shared()->objectForKey(31);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getText(), "reef");
    EXPECT_EQ(title->getIconId(), 8);
    TextManager::shared()->getMstTexts()["MST_GAME_TITLE_NAME_31"] = "Tidewalkers";
    EXPECT_EQ(title->getName(), "Tidewalkers");  // never the file's name field
    ASSERT_NE(GameTitleMstList::shared()->objectForKey(0), nullptr);  // a row without an id
    EXPECT_EQ(GameTitleMstList::shared()->objectForKey(0)->getText(), "no id");
    putTable("F_GAME_TITLE_MST", "84F9GrbT", {R"({"pgN95uQr":"32"})"});
    ASSERT_EQ(GameTitleMstList::shared()->load(), 0);
    EXPECT_EQ(GameTitleMstList::shared()->count(), 1u);  // a reload replaces the table

    EXPECT_EQ(TickerDefineMessageMstList::shared()->getText("1"), "Welcome, wanderer");
    EXPECT_EQ(TickerDefineMessageMstList::shared()->getText("2"), "");
    EXPECT_EQ(TickerDefineMessageMstList::shared()->getText("3"), "");
    EXPECT_EQ(TickerDefineMessageMstList::shared()->count(), 2u);
}

TEST_F(MasterRecordsTest, CurrencyPacksAndBalance)
{
    putTable("F_DIAMOND_MST", "mo47BaST",
             {R"({"D7FX3MYh":"pack.small","mTxF8a3D":"Pile","T7sah9rc":"5","AOHRcCC2":"0.99","TzvJwA60":"s"})",
              R"({"D7FX3MYh":"pack.big","T7sah9rc":"50","cb3WmiD0":"7","K1G4fBjF":"2","CHvn50mH":"3"})",
              R"({"D7FX3MYh":"pack.small","T7sah9rc":"6"})"});
    ASSERT_EQ(DiamondMstList::shared()->load(), 0);
    DiamondMstList* packs = DiamondMstList::shared();
    ASSERT_EQ(packs->count(), 2u);
    EXPECT_EQ(packs->objectForKey("pack.small")->getStoneCount1(), 6);  // the later product row replaces
    EXPECT_EQ(packs->objectForKey("pack.small")->getPackText(), "");
    TextManager::shared()->getMstTexts()["MST_DIAMOND_NAME_pack.small"] = "Handful of stones";
    EXPECT_EQ(packs->objectForKey("pack.small")->getName(), "Handful of stones");  // not the file's "Pile"
    EXPECT_EQ(packs->objectForKey("pack.big")->getDescription(), "MST_DIAMOND_DESC_pack.big");
    EXPECT_EQ(packs->objectForKey("pack.big")->getStoneCount2(), 7);
    EXPECT_EQ(packs->objectForKey("pack.big")->getPackValue2(), 3);

    registerMstResponseParts();
    ResponseData* part = createResponseForTag("J3pAG0I5", false);
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(feedPart(part, R"({"T7sah9rc":"10","cb3WmiD0":"25","other":"1"})"));
    EXPECT_EQ(UserDiamondInfo::shared()->getTotal(), 35);
}

TEST_F(MasterRecordsTest, TeamLevelsAreAppendedInFileOrder)
{
    const std::vector<std::string> rows = {
        R"({"7wV3QZ80":"1","B6H34Mea":"0","B6kyCQ9M":"10","K3oJ2jwP":"4","zzzzzzzz":"x"})",
        R"({"7wV3QZ80":"2","B6H34Mea":"40","Sp8s3BoH":"9"})"};
    putTable("F_TEAM_LV_MST", "NCPTw2p0", rows);
    UserLevelMstList* levels = UserLevelMstList::shared();
    EXPECT_EQ(DataMstManager::shared()->getLoader("F_TEAM_LV_MST"), static_cast<MstDataLoader*>(levels));
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(levels->load(), 0);
        ASSERT_EQ(levels->count(), 2u) << pass;  // a second read leaves one copy
    }
    // The first row ends with an unknown key and is still there.
    EXPECT_EQ(levels->objectAtIndex(0)->getEnergy(), 10);
    EXPECT_EQ(levels->objectAtIndex(0)->getLevelValue(14), 4);
    EXPECT_EQ(levels->objectAtIndex(1)->getLevelValue(1), 9);
    EXPECT_EQ(levels->getTotalExp(2), 40);
    EXPECT_EQ(levels->getTotalExp(3), -1);

    // With the merge option rows are added to those there.
    ASSERT_TRUE(feedPart(new UserLevelMstResponse(1), R"({"7wV3QZ80":"3","B6H34Mea":"90"})"));
    EXPECT_EQ(levels->count(), 3u);
    EXPECT_EQ(levels->getTotalExp(3), 90);
}

TEST_F(MasterRecordsTest, IconNamesByIdLaterRowsWinAndAReloadEmpties)
{
    putTable("F_ICON_MST", "VJ3FUp3i",
             {R"({"0HUPxDf1":"4","qtkvrS60":"icon_leaf.png"})", R"({"qtkvrS60":"icon_moss.png","0HUPxDf1":"4"})",
              R"({"0HUPxDf1":"9"})", R"({"0HUPxDf1":"11","qtkvrS60":"icon_reed.png"})"});
    ASSERT_EQ(IconMstList::shared()->load(), 0);
    EXPECT_EQ(IconMstList::shared()->getIconName(4), "icon_moss.png");
    EXPECT_EQ(IconMstList::shared()->getIconName(11), "icon_reed.png");
    EXPECT_EQ(IconMstList::shared()->getIconName(9), "");  // a row without a name stores nothing
    EXPECT_EQ(IconMstList::shared()->getIconName(5), "");
    putTable("F_ICON_MST", "VJ3FUp3i", {R"({"0HUPxDf1":"2","qtkvrS60":"icon_fern.png"})"});
    ASSERT_EQ(IconMstList::shared()->load(), 0);
    EXPECT_EQ(IconMstList::shared()->count(), 1u);
    EXPECT_EQ(IconMstList::shared()->getIconName(4), "");
}

}  // namespace

TEST(PictureStoryMstListTest, OneSharedListFindsTheFirstPageOfAnIdAndNamesItByMasterText)
{
    PictureStoryMstList* list = PictureStoryMstList::shared();
    ASSERT_EQ(list, PictureStoryMstList::shared());
    EXPECT_STREQ(PictureStoryMstList::getMstKey(), "F_PICTURE_STORY_MST");
    for (int id : {5, 9, 5}) {
        auto* page = new PictureStoryMst();
        page->setId(id);
        page->setSortKey(list->count());
        list->addObject(page);
        page->release();
    }
    ASSERT_NE(list->findById(5), nullptr);
    EXPECT_EQ(list->findById(5)->getSortKey(), 0);
    EXPECT_EQ(list->findById(7), nullptr);
    EXPECT_EQ(list->findById(9)->getName(), "MST_PICTURE_STORY_NAME_9");
    list->removeAllObjects();
}
