// The login screen's state road stepped frame by frame with its requests recorded and answered
// by the test (the transport has its own tests): a returning player reaches home within the two
// waits, a new device reaches the account creation without asking for the player's data, the
// notices that lead back to the title, the resume table's first pending row and the master
// data that fails to load.

#include "tests/Classes/app/SceneStepFixture.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/home/HomeFeature.h"
#include "Classes/home/LoginResumeRoutes.h"
#include "Classes/home/LoginScene.h"
#include "Classes/home/RoutineHomeUpdateRequest.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/requests/RequestData.h"
#include "platform/store/StoreKit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class RecordingLoginScene : public LoginScene {
public:
    std::vector<std::string> sent;
    std::vector<int> states{-1};
    bool inFlight = false;

    // The answer of the request in flight has arrived.
    bool answer()
    {
        inFlight = false;
        return checkServerMessage();
    }

protected:
    void sendLoginRequest(RequestData* request) override
    {
        sent.push_back(request->getRequestId());
        if (!request->isBackground()) inFlight = true;
        request->release();
    }
    bool isConnectionIdle() const override { return !inFlight; }
    void onStateChanged(int state) override
    {
        if (states.back() != state) states.push_back(state);
    }
};

class LoginSceneTest : public scenestep::SceneStepFixture<layertest::LayerScreenTest> {
protected:
    void SetUp() override
    {
        SceneStepFixture::SetUp();
        registerHomeFeature();
        // Nothing listed as loaded at start: the master-data step finds every file present.
        DataMstManager::shared()->setLoaderVersion("F_DEFINE_MST", 0);
        LoginResumeRoutes::clear();
        UserInfo::shared()->setUserId("");
        SaveData::shared()->setDeepLinkScene("none");
        ::platform::StoreKit::shared().reset();
    }
    void TearDown() override
    {
        LoginResumeRoutes::clear();
        UserInfo::shared()->setUserId("");
        ::platform::StoreKit::shared().reset();
        SceneStepFixture::TearDown();
    }

    RecordingLoginScene* start()
    {
        auto* scene = new RecordingLoginScene();
        engine::CCDirector::sharedDirector()->runWithScene(scene);
        frame();
        return scene;
    }
    // The name of the scene the login changes to, once it did.
    static std::string nextName(LoginScene* scene)
    {
        return scene->getNextScene() ? scene->getNextScene()->getSceneName() : std::string();
    }
    // The road without the content count (state 6), which runs only once the tutorial ended and
    // finds nothing to fetch here.
    static std::vector<int> withoutContentCount(std::vector<int> states)
    {
        states.erase(std::remove(states.begin(), states.end(), 6), states.end());
        return states;
    }
    static int count(const std::vector<std::string>& sent, const std::string& id)
    {
        int n = 0;
        for (const std::string& s : sent) n += s == id;
        return n;
    }
};

}  // namespace

TEST_F(LoginSceneTest, AReturningPlayerWithNothingDueGoesHomeWithinTheTwoWaits)
{
    UserInfo::shared()->setUserId("player-5");
    // A purchase left in the store's queue is recovered at the start; a pending one stays.
    ::platform::StoreKit::shared().addTransaction({"tx-1", "pack.small", ::platform::StoreTransactionState::Purchased});
    ::platform::StoreKit::shared().addTransaction({"tx-2", "pack.big", ::platform::StoreTransactionState::Purchasing});
    RecordingLoginScene* scene = start();
    // The player's data, the support candidates and the marquee, one after the other.
    for (const char* id : {"O38nCyd4", "AJhnI37s", "BQYO8yh7"}) {
        ASSERT_EQ(scene->sent.back(), id);
        EXPECT_EQ(scene->getState(), 0);
        EXPECT_TRUE(scene->answer());
        frame();
    }
    EXPECT_EQ(count(scene->sent, "O38nCyd4"), 1);
    ASSERT_EQ(scene->getState(), 3);
    const int frames = framesUntil([scene] { return !nextName(scene).empty(); }, 200);
    EXPECT_GT(frames, 30);
    EXPECT_LE(frames, 30 + 30 + 2);
    EXPECT_EQ(nextName(scene), "HomeScene");
    // No switch was turned on: no switch update; the periodic home update went in the background.
    EXPECT_EQ(count(scene->sent, "mRPo5n2j"), 0);
    EXPECT_EQ(count(scene->sent, "Daud71Hn"), 1);
    const std::vector<int> road{-1, 0, 1, 3, 4, 5, 9, 10, 17, 16, 11, 14};
    EXPECT_EQ(withoutContentCount(scene->states), road);
    // The store was asked for its prices and its queue observed.
    EXPECT_EQ(::platform::StoreKit::shared().productRequests().size(), 1u);
    EXPECT_EQ(::platform::StoreKit::shared().observerCount(), 1u);
    ASSERT_EQ(::platform::StoreKit::shared().transactions().size(), 1u);
    EXPECT_EQ(::platform::StoreKit::shared().transactions()[0].transactionId, "tx-2");
    EXPECT_EQ(UserInfo::shared()->getPurchaseProductId(), "pack.small");
}

TEST_F(LoginSceneTest, TheHomeAnswerEndsTheBannerWaitEarly)
{
    UserInfo::shared()->setUserId("player-6");
    RecordingLoginScene* scene = start();
    while (scene->getState() == 0) {
        scene->answer();
        frame();
    }
    ASSERT_TRUE(framesUntil([scene] { return scene->getState() == 11; }, 60) > 0);
    RoutineHomeUpdateRequest::setAnswered(true);
    frame();
    EXPECT_EQ(nextName(scene), "HomeScene");
}

TEST_F(LoginSceneTest, ANewDeviceSkipsThePlayerDataAndGoesToAccountCreation)
{
    RecordingLoginScene* scene = start();
    const int frames = framesUntil([scene] { return !nextName(scene).empty(); }, 200);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(nextName(scene), "CreateUserScene");
    EXPECT_EQ(count(scene->sent, "O38nCyd4"), 0);
    EXPECT_EQ(count(scene->sent, "Daud71Hn"), 0);
    const std::vector<int> road{-1, 1, 3, 4, 5, 9, 10, 16, 11, 14};
    EXPECT_EQ(withoutContentCount(scene->states), road);
}

TEST_F(LoginSceneTest, NoticesZeroOneAndServerErrorGoBackToTheTitle)
{
    for (int id : {0, 1, -4000, 5, -3997}) {
        SCOPED_TRACE(id);
        auto* scene = new LoginScene();
        scene->retain();
        scene->onNoticeClosed(id);
        const bool toTitle = id == 0 || id == 1 || id == -4000;
        EXPECT_EQ(nextName(scene), toTitle ? "TitleScene" : "");
        scene->release();
    }
}

TEST_F(LoginSceneTest, TheFirstPendingResumeRowRoutesAndAnEmptyTableGoesHome)
{
    std::vector<std::string> asked;
    LoginResumeRoute none;
    none.isPending = [] { return false; };
    none.route = [&](LoginScene&) { asked.push_back("field"); };
    LoginResumeRoute town;
    town.isPending = [] { return true; };
    town.route = [&](LoginScene& login) {
        asked.push_back("town");
        login.changeSceneById(LoginScene::kTitleSceneId);
    };
    LoginResumeRoutes::set(ResumeKind::FieldMission, none);
    LoginResumeRoutes::set(ResumeKind::Town, town);

    UserInfo::shared()->setUserId("player-7");
    RecordingLoginScene* scene = start();
    while (scene->getState() == 0) {
        scene->answer();
        frame();
    }
    ASSERT_GT(framesUntil([scene] { return !nextName(scene).empty(); }, 200), 0);
    EXPECT_EQ(asked, std::vector<std::string>{"town"});
    EXPECT_EQ(nextName(scene), "TitleScene");
    // With something to resume the periodic home update is not sent at the master-data step.
    EXPECT_EQ(count(scene->sent, "Daud71Hn"), 0);
}

TEST_F(LoginSceneTest, DecliningAResumeAsksTheFollowUpAndAGiveUpAnswerGoesHome)
{
    UserInfo::shared()->setUserId("player-8");
    auto* scene = new RecordingLoginScene();
    scene->retain();
    scene->setState(14);
    scene->onConfirmNo(1);
    EXPECT_TRUE(scene->isResumeDeclined());
    EXPECT_EQ(scene->getDeclinedKind(), 1);
    scene->onConfirmNo(4);
    EXPECT_FALSE(scene->isResumeDeclined());
    // The give-up request sent from the question has been answered: home.
    EXPECT_TRUE(scene->answer());
    EXPECT_EQ(nextName(scene), "HomeScene");
    scene->release();
}

TEST_F(LoginSceneTest, MasterDataThatFailsToLoadShowsTheNoticeAndStays)
{
    DataMstManager* masters = DataMstManager::shared();
    RecordingLoginScene* scene = start();
    ASSERT_GT(framesUntil([scene] { return scene->getState() == 3; }, 30), 0);
    // The listed file is gone by the time the master data loads.
    masters->setLoaderVersion("F_DEFINE_MST", 77);
    const int frames = framesUntil([this] { return noticesLogged(LoginScene::kMstLoadFailedNotice) > 0; }, 120);
    masters->setLoaderVersion("F_DEFINE_MST", 0);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(noticesLogged(LoginScene::kMstLoadFailedNotice), 1);
    EXPECT_EQ(scene->getState(), 4);
    EXPECT_EQ(scene->getLoadingRunner(), nullptr);
}
