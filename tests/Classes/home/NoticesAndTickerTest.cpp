// Notices of the four kinds with the player's read state, the read report, and the ticker's
// log lines, fed as the answer parser feeds them.

#include "Classes/data/mst/TickerDefineMessageMstList.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/home/HomeFeature.h"
#include "Classes/home/InformationParameter.h"
#include "Classes/home/NoticeMst.h"
#include "Classes/home/NoticeReadUpdateRequest.h"
#include "Classes/home/NoticeUpdateRequest.h"
#include "Classes/home/TickerLogInfo.h"
#include "Classes/home/UserNoticeInfo.h"
#include "Classes/net/ResponseData.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/ui/FooterTicker.h"
#include "Classes/util/text/DateText.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCString.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <string>
#include <vector>

namespace {

class NoticesAndTickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerHomeFeature();
        for (int kind = 1; kind <= 4; ++kind)
            NoticeMstList::shared()->getNoticeList(kind)->removeAllObjects();
        UserNoticeInfoList::shared()->clear();
        InformationParameter::shared()->clearReadNotices();
        TickerLogInfoList::shared()->removeAllObjects();
        TickerLogInfoList::shared()->setCursor(0);
        TickerDefineMessageMstList::shared()->removeAllObjects();
        LocalizationManager::shared()->setLanguage(0);
    }
    void TearDown() override
    {
        LocalizationManager::shared()->setLanguage(0);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    // Feeds `json` to the part of the tag as the answer parser does.
    void feed(const char* tag, const std::string& json)
    {
        picojson::value value;
        ASSERT_TRUE(picojson::parse(value, json).empty()) << json;
        ResponseData* part = createResponseForTag(tag, false);
        ASSERT_NE(part, nullptr) << tag;
        EXPECT_TRUE(ResponseData::parseTagValue(part, value));
        part->release();
    }
    std::vector<int> ids(int kind)
    {
        std::vector<int> out;
        GenericArray<NoticeMst*>* list = NoticeMstList::shared()->getNoticeList(kind);
        for (unsigned int i = 0; i < list->count(); ++i)
            out.push_back(list->objectAtIndex(i)->getId());
        return out;
    }
};

std::string notice(int id, const std::string& extra = "")
{
    return R"({"td06MKEX":")" + std::to_string(id) + R"(","1d8R5ajV":"2016-03-01")" + extra + "}";
}

TEST_F(NoticesAndTickerTest, EachKindPartReplacesItsOwnListOnly)
{
    feed("tN8f0PSB", "[" + notice(1) + "," + notice(2) + "]");
    feed("R17unt2e", "[" + notice(3) + "]");
    feed("tN8f0PSB", "[" + notice(4, R"(,"5GNraZM0":"3","w7VR6ypY":"7","8amsKpQ2":"1","zzzzzzzz":"x")") + "]");
    EXPECT_EQ(ids(1), std::vector<int>{4});
    EXPECT_EQ(ids(2), std::vector<int>{3});
    NoticeMst* fourth = NoticeMstList::shared()->findNotice(4);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->getCategory(), 3);
    EXPECT_EQ(fourth->getPriority(), 7);
    EXPECT_TRUE(fourth->isPopup());
    EXPECT_EQ(getNoticeGroup(fourth), 2016);
    feed("VKA5urE1", "[]");
    EXPECT_TRUE(ids(4).empty());
    EXPECT_EQ(ids(2), std::vector<int>{3}) << "a part without rows empties its kind only";
}

TEST_F(NoticesAndTickerTest, ReadFlagsAreHexDigitsMostSignificantBitFirst)
{
    struct Case {
        const char* flags;
        std::vector<int> set;
    };
    const Case cases[] = {{"8", {0}}, {"1", {3}}, {"0F", {4, 5, 6, 7}}, {"8F", {0, 4, 5, 6, 7}}, {"", {}}};
    for (const Case& c : cases) {
        UserNoticeInfo* info = UserNoticeInfo::create(2016, c.flags);
        for (int flag = 0; flag < 16; ++flag) {
            const bool expected = std::find(c.set.begin(), c.set.end(), flag) != c.set.end();
            EXPECT_EQ(info->isFlagSet(flag), expected) << c.flags << " flag " << flag;
        }
    }
    // A group received again keeps its place; a new group is appended.
    feed("Z53gL0RU", R"([{"Gs6BT8n5":"2015","goAiX84L":"8"},{"Gs6BT8n5":"2016","goAiX84L":"8"}])");
    feed("Z53gL0RU", R"([{"Gs6BT8n5":"2015","goAiX84L":"4"},{"Gs6BT8n5":"2017","goAiX84L":"F"}])");
    GenericArray<UserNoticeInfo*>* infos = UserNoticeInfoList::shared()->getInfos();
    ASSERT_EQ(infos->count(), 3u);
    EXPECT_EQ(infos->objectAtIndex(0)->getGroupId(), 2015);
    EXPECT_EQ(infos->objectAtIndex(0)->getReadFlags(), "4");
    EXPECT_EQ(infos->objectAtIndex(2)->getGroupId(), 2017);
    EXPECT_FALSE(UserNoticeInfoList::shared()->isRead(2015, 0));
    EXPECT_TRUE(UserNoticeInfoList::shared()->isRead(2015, 1));
}

TEST_F(NoticesAndTickerTest, ReadStateCountsAndReportsReadNoticesOnce)
{
    // Notice 5 is read on the server (group 2016 flag 2); 7 and 12 are not; 12 is in two kinds.
    feed("Z53gL0RU", R"([{"Gs6BT8n5":"2016","goAiX84L":"2"}])");
    feed("tN8f0PSB", "[" + notice(5, R"(,"QLfe23bu":"2")") + "," + notice(7, R"(,"QLfe23bu":"3")") + "," +
                         notice(12, R"(,"QLfe23bu":"12")") + "]");
    feed("3BI1xSGW", "[" + notice(12, R"(,"QLfe23bu":"12")") + "]");
    EXPECT_EQ(countUnreadNotices(), 2) << "a notice in two kinds counts once";

    markNoticeRead(NoticeMstList::shared()->findNotice(5));
    EXPECT_EQ(InformationParameter::shared()->getReadNoticeCount(), 0) << "read on the server: not reported";
    for (int id : {7, 12, 7})
        markNoticeRead(NoticeMstList::shared()->findNotice(id));
    EXPECT_EQ(InformationParameter::shared()->joinReadNotices(), "7,12");
    EXPECT_EQ(countUnreadNotices(), 0);

    NoticeReadUpdateRequest* report = NoticeReadUpdateRequest::createFromReadList();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getReadIds(), "7,12");
    EXPECT_EQ(InformationParameter::shared()->getReadNoticeCount(), 0);
    report->release();
    EXPECT_EQ(NoticeReadUpdateRequest::createFromReadList(), nullptr) << "an empty list sends nothing";
}

TEST_F(NoticesAndTickerTest, ListOrderAndPopupChoice)
{
    std::vector<NoticeMst*> notices;
    for (auto pc : {std::pair<int, int>{5, 3}, {9, 1}, {5, 2}}) {
        NoticeMst* n = NoticeMst::create();
        n->setPriority(pc.first);
        n->setCategory(pc.second);
        notices.push_back(n);
    }
    std::sort(notices.begin(), notices.end(), NoticeMst::isListedBefore);
    EXPECT_EQ(notices[0]->getPriority(), 9);
    EXPECT_EQ(notices[1]->getCategory(), 2);
    EXPECT_EQ(notices[2]->getCategory(), 3);

    const std::string period = R"(,"8amsKpQ2":"1","I2PbiZ1f":"2016-03-01 00:00:00","GTESVt57":"2016-03-02 00:00:00")";
    const std::int64_t end = parseDateTime("2016-03-02 00:00:00");
    feed("3BI1xSGW", "[" + notice(30, R"(,"w7VR6ypY":"99")" + period) + "]");
    feed("tN8f0PSB", "[" + notice(20, "") + "," + notice(21, period) + "]");
    ASSERT_NE(findPopupNotice(end - 1), nullptr);
    EXPECT_EQ(findPopupNotice(end - 1)->getId(), 21) << "kind 1 comes first, whatever the priority";
    EXPECT_EQ(findPopupNotice(end), nullptr) << "the popup end is exclusive";
    markNoticeRead(NoticeMstList::shared()->findNotice(21));
    EXPECT_EQ(findPopupNotice(end - 1)->getId(), 30);
}

TEST_F(NoticesAndTickerTest, TitleAndPageLanguageComeFromTheLanguageTable)
{
    NoticeMst* n = NoticeMst::create();
    n->setTitle(R"({"en":"Harvest","fr":"Moisson"})");
    const std::string url = "https://notice.example.test/[@@]/page/[@@]";
    EXPECT_EQ(getNoticePageUrl(n, url), "https://notice.example.test/en/page/[@@]");
    LocalizationManager::shared()->setLanguage(1);
    EXPECT_EQ(getNoticeTitle(n), "Moisson");
    EXPECT_EQ(getNoticePageUrl(n, url), "https://notice.example.test/fr/page/[@@]");
    n->setTitle(R"({"en":"Harvest"})");
    EXPECT_EQ(getNoticeTitle(n), "Harvest");
    EXPECT_EQ(getNoticePageUrl(n, url), "https://notice.example.test/en/page/[@@]");
    EXPECT_EQ(getNoticePageUrl(nullptr, "https://a.example.test/x"), "https://a.example.test/x");
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "ftp://a/[@@]", ""})
        EXPECT_EQ(getNoticePageUrl(n, bad), "") << bad;
    n->setTitle("not json");
    EXPECT_EQ(getNoticeTitle(n), "");
    EXPECT_EQ(getNoticeLanguageCode(n), "en");
}

TEST_F(NoticesAndTickerTest, RequestsCarryTheirGroupsInOrder)
{
    auto groupKeys = [](BaseRequest* request) {
        std::vector<std::string> keys;
        engine::CCArray* groups = request->getGroups();
        for (unsigned int i = 0; i < groups->count(); ++i)
            keys.push_back(static_cast<JsonGroup*>(groups->objectAtIndex(i))->getKey());
        return keys;
    };
    auto* update = new NoticeUpdateRequest();
    update->setFetchValue(4);
    update->buildParams();
    EXPECT_EQ(groupKeys(update), (std::vector<std::string>{"gM1w8m4y", "FcSk8kL4", "IVpWL6x5", "v9eXq07H"}));
    EXPECT_NE(update->buildPayload().find(R"("8mD2v6IX":"4")"), std::string::npos) << update->buildPayload();
    update->release();

    InformationParameter::shared()->addReadNotice(105);
    InformationParameter::shared()->addReadNotice(98);
    NoticeReadUpdateRequest* report = NoticeReadUpdateRequest::createFromReadList();
    report->buildParams();
    const std::string payload = report->buildPayload();
    EXPECT_NE(payload.find(R"("goAiX84L":"105,98")"), std::string::npos) << payload;
    EXPECT_EQ(payload.find("X3bZ86C7"), std::string::npos) << "the empty second text is never sent";
    report->release();
}

TEST_F(NoticesAndTickerTest, TickerRunsTheLogInTurnElseTheFixedMessages)
{
    FooterTicker* ticker = FooterTicker::shared();
    for (const char* key : {"1", "3"})
        TickerDefineMessageMstList::shared()->setObject(engine::CCString::create(std::string("line ") + key), key);
    TickerDefineMessageMstList::shared()->setObject(engine::CCString::create("line 2x"), "4");
    // No log: the fixed messages 1, 2, 3, 1 ... (three messages: the number goes back after 3),
    // the missing 2 an empty line.
    std::vector<std::string> lines;
    for (int i = 0; i < 5; ++i)
        lines.push_back(ticker->nextMessage());
    EXPECT_EQ(lines, (std::vector<std::string>{"line 1", "", "line 3", "line 1", ""}));
    EXPECT_EQ(ticker->getMode(), FooterTicker::kModeDefined);

    feed("L4tq7QpW", R"([{"6TtGBmA9":"7","9qh17ZUf":"Ava"},{"6TtGBmA9":"7","9qh17ZUf":"Bo"},)"
                     R"({"6TtGBmA9":"8","9qh17ZUf":"Cy","m3Wghr1j":"555","xHZj7Va5":"3"}])");
    TickerLogInfoList* log = TickerLogInfoList::shared();
    ASSERT_EQ(log->count(), 3u);
    EXPECT_EQ(log->objectAtIndex(2)->getFriendId(), "555");
    std::vector<std::string> players;
    for (int i = 0; i < 4; ++i)
        players.push_back(log->getNext()->getPlayerName());
    EXPECT_EQ(players, (std::vector<std::string>{"Ava", "Bo", "Cy", "Ava"}));
    log->setCursor(0);
    ticker->nextMessage();
    EXPECT_EQ(ticker->getMode(), FooterTicker::kModeLog);

    // An empty log part empties the list: the fixed messages come back.
    feed("L4tq7QpW", "[]");
    EXPECT_EQ(log->count(), 0u);
    ticker->nextMessage();
    EXPECT_EQ(ticker->getMode(), FooterTicker::kModeDefined);
}

}  // namespace
