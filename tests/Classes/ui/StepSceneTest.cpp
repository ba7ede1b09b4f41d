// The step scene between screens: the pop without a target, the black cover of the immediate
// flag, the queued requests sent one at a time before the change, the notice answers, and the
// edge animations it keeps.

#include "tests/Classes/net/AnalyticsRecorder.h"
#include "tests/Classes/ui/ChromeTestSupport.h"
#include "tests/support/UnusedPort.h"

#include "Classes/app/ConnectScene.h"
#include "Classes/app/StepScene.h"
#include "Classes/data/text/MessageState.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/net/requests/BaseRequest.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerUtils.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using chrometest::ChromeSceneTest;
using chrometest::OpenerScene;

namespace {

// Leaves for a loopback port where nothing listens; the test cancels it.
class QueuedRequest : public BaseRequest {
public:
    explicit QueuedRequest(const char* id) : m_id(id) {}
    const char* getRequestId() override { return m_id; }
    void prepareParams() override {}
    std::string buildBody() override { return "{}"; }
    const char* getUrlPath() override { return "/queued.php"; }

private:
    const char* m_id;
};

class KeptEdge : public EdgeAnime {
public:
    void update(float) override {}
};


class StepSceneTest : public ChromeSceneTest {
protected:
    void TearDown() override
    {
        HttpConnector::shared()->cancelAll();
        UrlSettings::reset();
        ChromeSceneTest::TearDown();
    }
    static std::string runningName()
    {
        auto* scene = dynamic_cast<BaseScene*>(running());
        return scene ? scene->getSceneName() : "";
    }
};

} // namespace

TEST_F(StepSceneTest, WithoutATargetItPopsBackToTheSceneBelow)
{
    OpenerScene* opener = start();
    StepScene* step = new StepScene();
    opener->pushScene(step, false);
    ASSERT_EQ(waitFor<StepScene>(), step);
    EXPECT_GT(framesUntil([opener] { return running() == opener; }), 0);
}

TEST_F(StepSceneTest, ImmediateFlagCoversAtOnceAndTheChangeKeepsTheEdgeAnimations)
{
    OpenerScene* opener = start();
    addFillSprite(2, engine::ccc3(255, 255, 255), 0, 255, 0, 0, 640, 960);
    KeptEdge* edge = new KeptEdge();
    EdgeAnimeList::shared()->add(edge);
    edge->release();

    OpenerScene* target = new OpenerScene();
    target->name = "Target";
    opener->changeSceneViaStep(target, true);
    StepScene* step = waitFor<StepScene>();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(EdgeAnimeList::shared()->count(), 1u) << "a replace by a step scene keeps them";
    engine::CCNode* cover = step->getCoverNode();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(GameLayer::shared()->containsNode(83, cover));
    draw();
    EXPECT_TRUE(isColour(designPixel(320, 480), spritescreen::RGBA{0, 0, 0, 255}));
    EXPECT_TRUE(isColour(designPixel(20, 900), spritescreen::RGBA{0, 0, 0, 255}));
    EXPECT_GT(framesUntil([target] { return running() == target; }), 0);
    EXPECT_FALSE(GameLayer::shared()->containsNode(83, cover));
    EXPECT_EQ(EdgeAnimeList::shared()->count(), 0u) << "the change to the target clears them";
}

TEST_F(StepSceneTest, QueuedRequestsAreSentOneByOneBeforeTheChange)
{
    UrlSettings::setGameServerHost("127.0.0.1:" + std::to_string(testsupport::unusedLoopbackPort()));
    ConnectRequestList* queue = ConnectRequestList::shared();
    queue->addRequest(new QueuedRequest("First"), false);
    queue->addRequest(new QueuedRequest("Second"), false);

    OpenerScene* opener = start();
    StepScene* step = opener->goToStepScene(100, true, 0);
    step->setKeepCovered(true);
    std::vector<std::string> sent;
    bool sawConnect = false;
    const int changed = framesUntil(
        [&] {
            if (dynamic_cast<ConnectScene*>(running()) && HttpConnector::shared()->getQueueSize() > 0) {
                sawConnect = true;
                EXPECT_TRUE(runningName() != "HomeScene");
                sent.push_back(step->getRequestName());
                HttpConnector::shared()->cancelAll();
            }
            return runningName() == "HomeScene";
        },
        600);
    EXPECT_GT(changed, 0);
    EXPECT_TRUE(sawConnect) << "queued requests show the connection screen";
    EXPECT_EQ(step->getCoverNode(), nullptr) << "and no cover";
    EXPECT_EQ(sent, (std::vector<std::string>{"First", "Second"}));

}

TEST_F(StepSceneTest, ARetryKeepsTheQueueAndTheNewStepSendsItFromTheFirstRequest)
{
    UrlSettings::setGameServerHost("127.0.0.1:" + std::to_string(testsupport::unusedLoopbackPort()));
    ConnectRequestList* queue = ConnectRequestList::shared();
    queue->addRequest(new QueuedRequest("First"), false);
    queue->addRequest(new QueuedRequest("Second"), false);

    start();
    StepScene* failed = new StepScene();
    failed->retain();
    failed->setNextSceneId(100);
    failed->onNoticeClosed(-3997);
    auto* again = dynamic_cast<StepScene*>(failed->getNextScene());
    ASSERT_NE(again, nullptr);
    again->retain();
    failed->release();
    EXPECT_EQ(queue->getCount(), 2u) << "the failed step's end keeps the queue for the retry";

    runScene(again);
    std::vector<std::string> sent;
    std::vector<int> sentAtFrame;
    int frameNo = 0;
    const int changed = framesUntil(
        [&] {
            ++frameNo;
            if (dynamic_cast<ConnectScene*>(running()) && HttpConnector::shared()->getQueueSize() > 0) {
                sent.push_back(again->getRequestName());
                sentAtFrame.push_back(frameNo);
                HttpConnector::shared()->cancelAll();
            }
            return runningName() == "HomeScene";
        },
        600);
    EXPECT_GT(changed, 0);
    EXPECT_EQ(sent, (std::vector<std::string>{"First", "Second"}));
    ASSERT_EQ(sentAtFrame.size(), 2u);
    EXPECT_GE(sentAtFrame[1] - sentAtFrame[0], 2) << "the next request waits a frame after the connector fell idle";
    again->release();
}

TEST_F(StepSceneTest, NoticesContinueGoToTheFallbackOrStay)
{
    struct Case {
        int popupId;
        int fallback;
        bool tutorial;
        const char* next;  // class name of the recorded change, empty for none
    } cases[] = {
        {-3997, 0, false, "StepScene"},
        {-3999, 300, false, "UnitMixSelectBaseUnitScene"},
        {-3999, 0, false, ""},
        {-3997, 300, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.popupId) + " " + std::to_string(c.fallback));
        UserInfo::shared()->setTutorialFinished(!c.tutorial);
        StepScene* step = new StepScene();
        step->setNextSceneId(200);
        step->setErrorSceneId(c.fallback);
        step->onNoticeClosed(c.popupId);
        BaseScene* next = step->getNextScene();
        EXPECT_EQ(next ? next->getSceneName() : std::string(), c.next);
        if (auto* again = dynamic_cast<StepScene*>(next)) {
            EXPECT_EQ(again->getNextSceneId(), 200);
        }
    }
}

TEST_F(StepSceneTest, QueuedItemEventsGoOutOnlyWhenNoServerMessageIsPending)
{
    installRecordingTrackers();
    VemraAnalytics* analytics = VemraAnalytics::shared();
    analytics->loadItemTable("kind^id^use^obtain^remaining^name\n30^0^1^1^0^Gil\n");
    analytics->setHoldingsSource([](int, int) { return 0; });
    OpenerScene* opener = start();
    StepScene* step = new StepScene();
    opener->pushScene(step, false);
    ASSERT_EQ(waitFor<StepScene>(), step);
    analytics->queueItemGain("Quest Reward", VemraAnalytics::kKindGil, 0, 40, nullptr);

    MessageState::shared()->setKind(4);
    MessageState::shared()->setMessageKey("SERVER_WORDS");
    EXPECT_FALSE(step->checkServerMessage());
    EXPECT_FALSE(analytics->getGainQueue().empty()) << "held back while the message is shown";
    EXPECT_TRUE(recordedEventsOf(0).empty());

    EXPECT_TRUE(step->checkServerMessage());
    EXPECT_TRUE(analytics->getGainQueue().empty());
    const std::vector<RecordedEvent> events = recordedEventsOf(0);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].name, "Gil Obtained");
    EXPECT_EQ(events[0].params.at("Amount"), "40");
    analytics->setHoldingsSource(nullptr);
    analytics->loadItemTable("");
    analytics->removeAllTrackers();
    clearRecordedEvents();
}
