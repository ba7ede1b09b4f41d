#include "tests/Classes/net/PlayerStateFixture.h"

#include "Classes/item/UserItemInfo.h"
#include "Classes/item/UserItemInfoListCommon.h"
#include "Classes/item/UserItemInfoResponseMerge.h"
#include "Classes/net/KoLog.h"
#include "Classes/net/ParticleRequest.h"
#include "Classes/net/ParticleRequestList.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/net/UpdateInfo.h"
#include "Classes/net/UserDictionaryBase.h"
#include "Classes/net/UserVodlMarketInfo.h"
#include "Classes/net/responses/RoutineWorldUpdateRespose.h"
#include "Classes/unit/UserMateriaInfo.h"
#include "Classes/unit/UserMateriaInfoResponseMerge.h"
#include "engine/CCAutoreleasePool.h"

#include <vector>

namespace {

// A merge part that records what it was offered.
class RecordingMerge : public BaseMergeInfoResponse {
public:
    bool mergeItem(const std::string& item) override
    {
        offered.push_back(item);
        return false;
    }
    std::vector<std::string> offered;
};

// A collection record that knows the ids 100 to 107.
class EightEntryDictionary : public UserDictionaryBase {
public:
    int getEntryIndex(int id) override { return id >= 100 && id < 108 ? id - 100 : -1; }
};

}  // namespace

using SmallRecordsTest = PlayerStateFixture;

TEST_F(SmallRecordsTest, MarketRecordTakesOnlyTheFieldsThatCome)
{
    UserVodlMarketInfo* market = UserVodlMarketInfo::shared();
    ASSERT_TRUE(answer("7zMgdt8N", R"([{"TzvJwA60":"acct-1","V6wP5opU":"tx","6tSP4s8J":"4","Yc8Mm6y7":"9"}])"));
    EXPECT_EQ(market->getMarketText1(), "acct-1");
    EXPECT_EQ(market->getMarketText2(), "tx");
    EXPECT_EQ(market->getMarketValue1(), 4);
    EXPECT_EQ(market->getMarketValue2(), 9);
    ASSERT_TRUE(answer("7zMgdt8N", R"({"Yc8Mm6y7":"12"})"));
    EXPECT_EQ(market->getMarketText1(), "acct-1");
    EXPECT_EQ(market->getMarketValue1(), 4);
    EXPECT_EQ(market->getMarketValue2(), 12);
}

TEST_F(SmallRecordsTest, MergeSplitsEveryItemAndOffersEachOne)
{
    struct Case {
        const char* value;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"", {}},
        {"7:3", {"7:3"}},
        {"7:3,8:1,", {"7:3", "8:1", ""}},
        {"1:1,,2:2", {"1:1", "", "2:2"}},
    };
    for (const Case& c : cases) {
        RecordingMerge part;
        EXPECT_TRUE(part.readParam(0, 0, "HpL3FM4V", c.value, true));
        EXPECT_TRUE(part.readParam(0, 1, "zzzzzzzz", "9:9", true));
        EXPECT_EQ(part.offered, c.items) << c.value;
    }
}

TEST_F(SmallRecordsTest, ItemAndMateriaMergeAddRecordsWithPositiveCounts)
{
    UserItemInfoResponseMerge::registerTag();
    UserMateriaInfoResponseMerge::registerTag();
    auto* items = UserItemInfoList::shared();
    auto* materia = UserMateriaInfoList::shared();
    items->removeAllObjects();
    materia->removeAllObjects();
    ASSERT_TRUE(answer("4rC0aLkA", R"({"HpL3FM4V":"501:3,502:0,503:-1,504:2,"})"));
    ASSERT_EQ(items->count(), 2u);
    EXPECT_EQ(items->objectAtIndex(0)->getItemId(), 501);
    EXPECT_EQ(items->objectAtIndex(0)->getCount(), 3);
    EXPECT_EQ(items->objectAtIndex(1)->getItemId(), 504);
    ASSERT_TRUE(answer("aS39Eshy", R"({"HpL3FM4V":"77:1"})"));
    ASSERT_EQ(materia->count(), 1u);
    EXPECT_EQ(materia->objectAtIndex(0)->getItemId(), 77);
    EXPECT_EQ(items->count(), 2u);
    items->removeAllObjects();
    materia->removeAllObjects();
}

TEST_F(SmallRecordsTest, WorldRefreshIntervalMovesTheNextAllowedTime)
{
    UpdateInfo* update = UpdateInfo::shared();
    const std::int64_t now = getServerTime();
    ASSERT_TRUE(answer("3yXTA9Se", R"({"0Zpuzj7E":"300"})"));
    EXPECT_EQ(update->getNextWorldRoutine(), now + 300);
    ASSERT_TRUE(answer("3yXTA9Se", R"({"0Zpuzj7E":600})"));  // arrives as "600.000000"
    EXPECT_EQ(update->getNextWorldRoutine(), now + 600);
    ASSERT_TRUE(answer("3yXTA9Se", R"({"other000":"5"})"));
    EXPECT_EQ(update->getNextWorldRoutine(), now + 600);
    EXPECT_EQ(RoutineWorldUpdateRespose::readSeconds("abc"), 0);
}

TEST_F(SmallRecordsTest, DictionaryFlagsFollowTheDigitRule)
{
    auto* dictionary = new EightEntryDictionary();
    dictionary->setText("00");
    EXPECT_FALSE(dictionary->setFlag(99));
    EXPECT_EQ(dictionary->getText(), "00");
    EXPECT_TRUE(dictionary->setFlag(100));
    EXPECT_TRUE(dictionary->setFlag(107));
    EXPECT_FALSE(dictionary->setFlag(107));
    EXPECT_EQ(dictionary->getText(), "81");
    EXPECT_TRUE(dictionary->isFlagOn(107));
    EXPECT_FALSE(dictionary->isFlagOn(101));
    dictionary->release();
}

TEST_F(SmallRecordsTest, KnockOutLogFieldsAreIndependent)
{
    KoLog* log = KoLog::create();
    EXPECT_EQ(log->getValue1() | log->getValue2() | log->getValue3() | log->getKind() | log->getValue5(), 0);
    log->setKind(4);
    log->setValue2(-7);
    EXPECT_EQ(log->getKind(), 4);
    EXPECT_EQ(log->getValue2(), -7);
    EXPECT_EQ(log->getValue1() | log->getValue3() | log->getValue5(), 0);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

TEST_F(SmallRecordsTest, ParticleRequestKeepsItsOwnScale)
{
    ParticleRequestList* list = ParticleRequestList::shared();
    ParticleRequest* request = list->addKind2(12, "sparkle", 3.0f, 4.0f, 0.5f);
    EXPECT_EQ(request->getKind(), 2);
    EXPECT_EQ(request->getCount(), 1);
    EXPECT_EQ(request->getEffectName(), "sparkle");
    EXPECT_FLOAT_EQ(request->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(request->getScaleX(), 1.0f);
    ParticleRequest* ordered = list->addKind1(3, "glow", 5, 6, 0.0f, 0.0f, 2.0f);
    EXPECT_EQ(ordered->getOrder(), 5);
    EXPECT_EQ(ordered->getOption(), 6);
    ParticleRequest* plain = list->addKind1(3, "dust", 1.0f, 2.0f, 1.0f);
    EXPECT_EQ(plain->getOrder() | plain->getOption(), 0) << "the short form has both counts 0";
    ParticleRequest* full = list->addRequest(4, "ember", 7, 2, 8, 1.0f, 2.0f, 1.0f);
    EXPECT_EQ(full->getOrder(), 7);
    EXPECT_EQ(full->getKind(), 2);
    EXPECT_EQ(full->getOption(), 8);
    engine::CCPoolManager::sharedPoolManager()->pop();
    ASSERT_EQ(list->getRequests()->count(), 4u);
    EXPECT_EQ(list->getRequests()->objectAtIndex(0), request) << "requests stay in order";
    EXPECT_EQ(list->getRequests()->objectAtIndex(3), full);
    list->getRequests()->removeAllObjects();
}
