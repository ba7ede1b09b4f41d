#include "tests/Classes/net/requests/RequestFixture.h"

#include "Classes/map/field/TreasureGetInfoList.h"
#include "Classes/map/TownResultInfo.h"
#include "Classes/map/TownUpdateRequest.h"
#include "Classes/net/requests/OptionUpdateRequest.h"
#include "Classes/net/requests/RoutineWorldUpdateRequest.h"
#include "Classes/net/requests/UpdateSwitchInfoRequest.h"
#include "Classes/net/requests/UpdateUserInfoRequest.h"

namespace {

int g_queueTestFreed = 0;

// A request that counts its destruction.
template <int Tag>
class CountedRequest : public BaseRequest {
public:
    ~CountedRequest() override { ++g_queueTestFreed; }
    const char* getRequestId() override { return Tag == 0 ? "cntReqA0" : "cntReqB1"; }
    const char* getUrlPath() override { return "/actionSymbol/cntReq00.php"; }
};

}  // namespace

class RequestQueueTest : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        g_queueTestFreed = 0;
    }
    ConnectRequestList* queue = ConnectRequestList::shared();
};

TEST_F(RequestQueueTest, UniqueFormKeepsTheFirstAndFreesTheSecond)
{
    auto* first = new CountedRequest<0>();
    auto* second = new CountedRequest<0>();
    EXPECT_TRUE(queue->addUniqueRequest(first));
    EXPECT_FALSE(queue->addUniqueRequest(second));
    EXPECT_EQ(g_queueTestFreed, 1);
    ASSERT_EQ(queue->getCount(), 1u);
    EXPECT_EQ(queue->getRequestAt(0), first);
    EXPECT_EQ(queue->findById("cntReqA0"), first);
    EXPECT_EQ(queue->findById("cntReqB1"), nullptr);

    // The plain form queues a second copy.
    auto* third = new CountedRequest<0>();
    EXPECT_TRUE(queue->addRequest(third, false));
    EXPECT_EQ(queue->getCount(), 2u);

    first->release();  // the creators' references, as the transport would drop them
    third->release();
    EXPECT_EQ(g_queueTestFreed, 1);
    queue->clear();
    EXPECT_EQ(g_queueTestFreed, 3);
}

TEST_F(RequestQueueTest, QueuedAndSentRequestIsFreedOnceBothLetGo)
{
    auto* request = new CountedRequest<1>();
    queue->addRequest(request, true);
    request->prepareParams();
    request->buildBody();
    request->release();  // the connection is discarded
    EXPECT_EQ(g_queueTestFreed, 0);
    queue->clear();
    EXPECT_EQ(g_queueTestFreed, 1);

    // Taken out without releasing: the caller now holds the queue's reference.
    auto* taken = new CountedRequest<1>();
    queue->addRequest(taken, false);
    queue->removeRequest(taken, false);
    EXPECT_EQ(queue->getCount(), 0u);
    taken->release();
    EXPECT_EQ(g_queueTestFreed, 1);
    taken->release();
    EXPECT_EQ(g_queueTestFreed, 2);
}

TEST_F(RequestQueueTest, GetOrAddReturnsOneObjectQueuedOnce)
{
    EXPECT_EQ(queue->findUpdateSwitchInfoRequest(), nullptr);
    EXPECT_FALSE(queue->has<RoutineWorldUpdateRequest>());
    RoutineWorldUpdateRequest* world = queue->getRoutineWorldUpdateRequest();
    EXPECT_EQ(queue->getRoutineWorldUpdateRequest(), world);
    UpdateUserInfoRequest* user = queue->getUpdateUserInfoRequest();
    EXPECT_EQ(queue->getUpdateUserInfoRequest(), user);
    EXPECT_EQ(queue->getCount(), 2u);
    EXPECT_EQ(queue->findFirst<RoutineWorldUpdateRequest>(), world);
    // The creation references travel with the requests to the sender.
    world->release();
    user->release();
}

TEST_F(RequestQueueTest, LeavingATownPutsTheTownUpdateFirst)
{
    addReportedSwitch(31, 0);
    UserState::shared()->setPlaceKind(2);
    EXPECT_FALSE(TownUpdateRequest::isUpdateNeeded());
    UserSwitchInfo::shared()->turnOnSwitch(31);
    EXPECT_TRUE(TownUpdateRequest::isUpdateNeeded());

    BaseRequest* queued[3] = {queue->getUpdateUserInfoRequest(), queue->getOptionUpdateRequest(),
                              queue->getRoutineWorldUpdateRequest()};
    for (BaseRequest* request : queued) request->release();
    engine::CCArray* list = TownUpdateRequest::takeQueuedRequests();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4u);
    EXPECT_NE(dynamic_cast<TownUpdateRequest*>(list->objectAtIndex(0)), nullptr);
    for (unsigned int i = 0; i < 3; ++i) EXPECT_EQ(list->objectAtIndex(i + 1), queued[i]);
    EXPECT_EQ(queue->getCount(), 0u);
    list->release();

    EXPECT_EQ(TownUpdateRequest::takeQueuedRequests(), nullptr);
    UserState::shared()->setPlaceKind(1);
}

TEST_F(RequestQueueTest, TownUpdateDecision)
{
    struct Case {
        int placeKind;
        bool treasures;
        bool townResult;
        bool queuedUpdate;
        bool needed;
    };
    const Case cases[] = {
        {2, false, false, false, false}, {2, true, false, false, true},  {2, false, true, false, true},
        {1, true, true, false, false},   {2, true, false, true, false},
    };
    for (const Case& c : cases) {
        UserState::shared()->setPlaceKind(c.placeKind);
        if (c.treasures) TreasureGetInfoList::shared()->add(5);
        if (c.townResult) TownResultInfo::shared()->addEntry(1);
        if (c.queuedUpdate) queue->addRequest(new TownUpdateRequest(), false);
        EXPECT_EQ(TownUpdateRequest::isUpdateNeeded(), c.needed) << c.placeKind << c.treasures << c.townResult;
        if (c.queuedUpdate) queue->getRequestAt(0)->release();
        queue->clear();
        TreasureGetInfoList::shared()->clear();
        TownResultInfo::shared()->clear();
    }
    UserState::shared()->setPlaceKind(1);
}
