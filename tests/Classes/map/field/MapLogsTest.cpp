// The map's logs and the tables the server sends for the current map, filled directly and
// through their answer tags and master reader.

#include "Classes/data/MstFileTable.h"
#include "Classes/map/TownUpdateRequest.h"
#include "Classes/map/field/EncountFieldIndexList.h"
#include "Classes/map/field/MapLogs.h"
#include "Classes/map/field/MapStateTables.h"
#include "Classes/map/field/TreasureGetInfoList.h"
#include "Classes/net/ResponseData.h"
#include "Classes/net/requests/ConnectRequestList.h"
#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <climits>

namespace {

class MapLogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        HarvestDetailInfoResponse::registerTag();
        FieldTreasureMstResponse::registerTag();
    }
    void TearDown() override
    {
        HarvestLogList::shared()->clear();
        EncountLogList::shared()->clear();
        TreasureGetInfoList::shared()->clear();
        HarvestDetailInfoList::shared()->clear();
        FieldTreasureMstList::shared()->clear();
        EncountFieldMstList::shared()->clearData();
        EncountFieldIndexList::shared()->clear();
        ConnectRequestList::shared()->clear();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    static bool answer(const char* tag, const std::string& json)
    {
        picojson::value body;
        EXPECT_EQ(picojson::parse(body, "{\"" + std::string(tag) + "\":" + json + "}"), "");
        return parseBodyTag(body.get<picojson::object>(), tag, false, false);
    }
};

TEST_F(MapLogsTest, LogsCountPerPointAndPerEncounterGroup)
{
    EncountLogList* encounters = EncountLogList::shared();
    encounters->addEncount(3, 10);
    encounters->addEncount(3, 11);
    encounters->addEncount(3, 10);
    ASSERT_EQ(encounters->count(), 2u);
    EXPECT_EQ(encounters->countFor(3, 10), 2);
    EXPECT_EQ(encounters->countFor(3, 11), 1);
    EXPECT_EQ(encounters->countFor(4, 10), 0);

    HarvestLogList* harvests = HarvestLogList::shared();
    EXPECT_EQ(harvests->find(8), nullptr);
    EXPECT_EQ(harvests->addHarvest(8)->getCount(), 1);
    harvests->addHarvest(8);
    EXPECT_EQ(harvests->countFor(8), 2);
    EXPECT_EQ(harvests->count(), 1u);
    // A count at the top of its range stays there instead of wrapping.
    harvests->find(8)->setCount(INT_MAX);
    EXPECT_EQ(harvests->addHarvest(8)->getCount(), INT_MAX);

    // The challenge log's harvest: its number and whole seconds, also for a huge server time.
    HarvestPointLog* log = HarvestPointLog::create(2, 61999);
    EXPECT_EQ(log->getOrder(), 3);
    EXPECT_EQ(log->getElapsedSeconds(), 61);
    EXPECT_EQ(HarvestPointLog::create(0, LLONG_MAX)->getElapsedSeconds(), INT_MAX);

    TreasureGetInfoList::shared()->add(41);
    TreasureGetInfoList::shared()->add(42);
    EXPECT_EQ(getTreasureCount(), 2);
    EXPECT_EQ(TreasureGetInfoList::shared()->objectAtIndex(1)->getTreasureId(), 42);

    EncountFieldIndexList::shared()->add(501);
    EXPECT_EQ(EncountFieldIndexList::shared()->at(0)->getEncountFieldId(), 501);
    EXPECT_EQ(EncountFieldIndexList::shared()->at(1), nullptr);
    EXPECT_EQ(EncountFieldIndexList::shared()->at(-1), nullptr);
}

TEST_F(MapLogsTest, AnswersReplaceTheHarvestDetailsAndFieldTreasures)
{
    ASSERT_TRUE(answer("vM21k0do", R"([{"N3hB0CwE":"5","9GIvAQC2":"2","1Fa7rL5R":"20:100:1"},
                                        {"N3hB0CwE":"6","9GIvAQC2":"1","1Fa7rL5R":""},
                                        {"N3hB0CwE":"5","9GIvAQC2":"3","1Fa7rL5R":"30:0:50,21:7:2"}])"));
    HarvestDetailInfoList* details = HarvestDetailInfoList::shared();
    ASSERT_EQ(details->count(), 3u);
    EXPECT_TRUE(details->hasPoint(6));
    EXPECT_FALSE(details->hasPoint(7));
    auto* five = details->detailsOf(5);
    ASSERT_EQ(five->count(), 2u);
    EXPECT_EQ(five->objectAtIndex(1)->getRewardList(), "30:0:50,21:7:2");
    EXPECT_EQ(five->objectAtIndex(1)->getDetailValue(), 3);
    ASSERT_TRUE(answer("vM21k0do", "[]"));
    EXPECT_EQ(details->count(), 0u);

    ASSERT_TRUE(answer("pDFgB3i0", R"([{"4tNM5fGC":"12","1IdhQ3Rw":"4","NiG2wL3A":"30:0:500","juA0Z4m7":"Old chest",
                                        "dIPkNn61":"700012"}])"));
    FieldTreasureMst* treasure = FieldTreasureMstList::shared()->find(12);
    ASSERT_NE(treasure, nullptr);
    EXPECT_EQ(treasure->getTreasureValue(), 4);
    EXPECT_EQ(treasure->getRewardList(), "30:0:500");
    EXPECT_EQ(treasure->getTreasureText(), "Old chest");
    EXPECT_EQ(treasure->getSwitchId(), 700012);
    ASSERT_TRUE(answer("pDFgB3i0", R"([{"4tNM5fGC":"13"}])"));
    EXPECT_EQ(FieldTreasureMstList::shared()->find(12), nullptr);
    EXPECT_NE(FieldTreasureMstList::shared()->find(13), nullptr);
}

TEST_F(MapLogsTest, EncounterFieldsLoadThroughTheMasterRegistry)
{
    EncountFieldMstList::registerTable();
    const MstFileRow* row = MstFileTable::find("F_ENCOUNT_FIELD_MST");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(MstFileTable::loaderFor(*row), EncountFieldMstList::shared());

    ResponseData* reader = EncountFieldMstList::shared()->createResponse();
    ASSERT_TRUE(feedResponseLines(reader, std::string(R"({"YzGa63QM":"31","qw8kK9Pc":"250","xHZj7Va5":"12"})"
                                                      "\n"
                                                      R"({"xHZj7Va5":"3"})"
                                                      "\n")));
    reader->release();
    EncountFieldMst* field = EncountFieldMstList::shared()->find(31);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getEncountRate(), 250);
    EXPECT_EQ(field->getMinSteps(), 12);
    // A row without its id lands under 0, with the rate a new record starts from.
    ASSERT_NE(EncountFieldMstList::shared()->find(0), nullptr);
    EXPECT_EQ(EncountFieldMstList::shared()->find(0)->getEncountRate(), 1);
}

TEST_F(MapLogsTest, TheQueuedTownUpdateIsFetchedOnce)
{
    TownUpdateRequest* first = TownUpdateRequest::getQueued();
    EXPECT_EQ(TownUpdateRequest::getQueued(), first);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1u);
    first->release();  // the creation reference
}

}  // namespace
