#include "tests/Classes/net/requests/RequestFixture.h"

#include "Classes/mission/MissionStartRequest.h"
#include "Classes/mission/MissionSwitchUpdateRequest.h"
#include "Classes/mission/MissionUpdateRequest.h"
#include "Classes/mission/QuestMstList.h"
#include "Classes/mission/QuestSubMstList.h"
#include "Classes/mission/UserQuestInfoList.h"
#include "Classes/mission/UserQuestSubInfoList.h"

#include <functional>

class MapQuestSwitchRequestsTest : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        clearQuests();
        // Switches 5, 7, 9 and 11 are reported; 60 is in a group the server is not told about.
        for (int id : {5, 7, 9, 11}) addReportedSwitch(id, id);
        SwitchMstList::shared()->setSwitch(60, 8, 0);
        QuestMstList::shared()->add(QuestMst{10, "0", "11", 1, 300, 0});
        QuestSubMstList::shared()->add(QuestSubMst{10, 1, "0", "5,7", 3});
        QuestSubMstList::shared()->add(QuestSubMst{10, 2, "0", "0", 0});
    }
    void TearDown() override
    {
        clearQuests();
        RequestFixture::TearDown();
    }
    static void clearQuests()
    {
        QuestMstList::shared()->clear();
        QuestSubMstList::shared()->clear();
        UserQuestInfoList::shared()->clear();
        UserQuestSubInfoList::shared()->clear();
    }

    template <class T>
    DecodedRequest sendNew(const std::function<void(T*)>& setUp = nullptr)
    {
        T* request = new T();
        if (setUp) setUp(request);
        const DecodedRequest decoded = send(request);
        request->release();
        return decoded;
    }
    DecodedRequest sendUpdate(int questId, int subQuestId)
    {
        return sendNew<MissionUpdateRequest>([&](MissionUpdateRequest* r) { r->setQuest(questId, subQuestId); });
    }
    static bool pending(int id) { return UserSwitchInfo::getPendingSwitches()->indexOf(id) >= 0; }
};

TEST_F(MapQuestSwitchRequestsTest, MissionUpdateWithoutQuestWritesNoQuestGroup)
{
    UserState::shared()->setMissionId(4321);
    const DecodedRequest d = sendUpdate(0, 0);
    EXPECT_EQ(d.groupKeys, (std::vector<std::string>{"FcSk8kL4", "IVpWL6x5", "v9eXq07H", "jQsE54Iz"}));
    EXPECT_EQ(d.text("jQsE54Iz", "qo3PECw6"), "4321");
    EXPECT_EQ(d.text("jQsE54Iz", "dIPkNn61"), "<absent>");
}

TEST_F(MapQuestSwitchRequestsTest, ClearedLastSubQuestReportsTargetsSubQuestAndQuestSwitches)
{
    UserSwitchInfo::shared()->turnOnSwitch(5);
    UserSwitchInfo::shared()->turnOnSwitch(60);
    // Clearing the first sub-quest: its targets and its own list; the quest goes on with 2.
    UserQuestSubInfoList::shared()->add(UserQuestSubInfo{10, 1, true, {9, 60}, 3, 4});
    const DecodedRequest first = sendUpdate(10, 1);
    EXPECT_EQ(first.groupKeys.back(), "1sGiqV9T");
    EXPECT_EQ(first.text("1sGiqV9T", "i9han5Sz"), "10:2");
    EXPECT_EQ(first.text("1sGiqV9T", "9YPZuB2i"), "3:4");
    EXPECT_EQ(first.text("1sGiqV9T", "dIPkNn61"), "9,5,7");
    EXPECT_FALSE(pending(5));
    EXPECT_TRUE(pending(60));

    // The last sub-quest ("0" adds nothing) adds the quest's own list.
    UserQuestSubInfoList::shared()->add(UserQuestSubInfo{10, 2, true, {}, 1, 1});
    const DecodedRequest last = sendUpdate(10, 2);
    EXPECT_EQ(last.text("1sGiqV9T", "i9han5Sz"), "<absent>");
    EXPECT_EQ(last.text("1sGiqV9T", "dIPkNn61"), "11");

    // A record that this update does not complete sends only the switch list, here empty.
    UserQuestSubInfoList::shared()->add(UserQuestSubInfo{10, 1, false, {9}, 3, 4});
    EXPECT_NE(sendUpdate(10, 1).plain.find("\"1sGiqV9T\":[]"), std::string::npos);
}

TEST_F(MapQuestSwitchRequestsTest, NewSubQuestReportsStartListsWhenTheirSwitchesAreOn)
{
    QuestMstList::shared()->clear();
    QuestMstList::shared()->add(QuestMst{10, "9", "", 1, 300, 0});
    QuestSubMstList::shared()->clear();
    QuestSubMstList::shared()->add(QuestSubMst{10, 1, "5,7", "", 0});
    const DecodedRequest off = sendUpdate(10, 1);
    EXPECT_EQ(off.text("1sGiqV9T", "i9han5Sz"), "10:1");
    EXPECT_EQ(off.text("1sGiqV9T", "dIPkNn61"), "<absent>");

    for (int id : {9, 5, 7}) UserSwitchInfo::shared()->turnOnSwitch(id);
    const DecodedRequest on = sendUpdate(10, 1);
    EXPECT_EQ(on.text("1sGiqV9T", "dIPkNn61"), "9,5,7");
    EXPECT_EQ(UserSwitchInfo::getPendingSwitches()->count(), 0);
}

TEST_F(MapQuestSwitchRequestsTest, QueuedMissionUpdateIsFoundFirst)
{
    EXPECT_EQ(MissionUpdateRequest::findQueued(), nullptr);
    ConnectRequestList* queue = ConnectRequestList::shared();
    BaseRequest* other = new MissionSwitchUpdateRequest();
    auto* first = new MissionUpdateRequest();
    auto* second = new MissionUpdateRequest();
    queue->addRequest(other, false);
    queue->addUniqueRequest(first);
    queue->addUniqueRequest(second);  // refused and freed
    EXPECT_EQ(MissionUpdateRequest::findQueued(), first);
    EXPECT_EQ(queue->getCount(), 2u);
    other->release();
    first->release();
}

TEST_F(MapQuestSwitchRequestsTest, MissionSwitchGroupSendsGroups104And204Only)
{
    const DecodedRequest none = sendNew<MissionSwitchUpdateRequest>();
    EXPECT_EQ(none.text("0jqUZuT1", "dIPkNn61"), "");
    EXPECT_TRUE(UserState::shared()->getSwitchSyncPending());
    EXPECT_EQ(none.groupKeys, (std::vector<std::string>{"FcSk8kL4", "IVpWL6x5", "v9eXq07H", "0jqUZuT1"}));

    SwitchMstList::shared()->setSwitch(41, 104, 0);
    SwitchMstList::shared()->setSwitch(42, 204, 1);
    for (int id : {41, 42, 5}) UserSwitchInfo::shared()->turnOnSwitch(id);
    const DecodedRequest some = sendNew<MissionSwitchUpdateRequest>();
    EXPECT_EQ(some.text("0jqUZuT1", "dIPkNn61"), "41,42");
    EXPECT_FALSE(pending(41));
    EXPECT_FALSE(pending(42));
    EXPECT_TRUE(pending(5));
    UserState::shared()->setSwitchSyncPending(false);
}

TEST_F(MapQuestSwitchRequestsTest, MissionStartListsTheQuestsItStarts)
{
    QuestMstList::shared()->add(QuestMst{20, "9", "", 1, 300, 0});  // start switch off
    QuestMstList::shared()->add(QuestMst{30, "0", "", 1, 301, 0});  // another mission
    QuestMstList::shared()->add(QuestMst{40, "0", "", 1, 300, 1});  // not startable
    QuestMstList::shared()->add(QuestMst{50, "0", "", 1, 300, 0});  // no sub-quests
    QuestMstList::shared()->add(QuestMst{60, "0", "", 1, 300, 0});
    QuestSubMstList::shared()->add(QuestSubMst{20, 4, "", "", 0});
    QuestSubMstList::shared()->add(QuestSubMst{60, 8, "", "", 0});
    QuestSubMstList::shared()->add(QuestSubMst{60, 9, "", "", 0});

    const auto start = [](MissionStartRequest* r) { r->setMissionId(300); };
    const DecodedRequest d = sendNew<MissionStartRequest>(start);
    EXPECT_EQ(d.groupKeys.front(), "1sGiqV9T");
    EXPECT_EQ(d.text("1sGiqV9T", "i9han5Sz", 0), "10:1");
    EXPECT_EQ(d.text("1sGiqV9T", "i9han5Sz", 1), "60:8");
    EXPECT_EQ(d.text("1sGiqV9T", "i9han5Sz", 2), "<absent>");

    UserQuestInfoList::shared()->addQuest(10);
    UserQuestInfoList::shared()->addQuest(60);
    EXPECT_FALSE(sendNew<MissionStartRequest>(start).has("1sGiqV9T"));
}
