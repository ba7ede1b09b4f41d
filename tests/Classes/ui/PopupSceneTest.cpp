// Confirmation windows, notices and popups over a running scene: their window and buttons read
// back from the framebuffer, one answer with the popup id, the back action, the dims of
// stacked popups, the notice texts by language, the server-message table, what a closed notice
// does by its id, and the storage checks.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/app/InterfaceLayer.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/app/StepScene.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/ui/ConfirmScene.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/NoticeScene.h"
#include "Classes/ui/PopupScene.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/util/ScreenDataHelpers.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "platform/url_opener/UrlOpener.h"

#include "engine/CCDirector.h"

using chrometest::ChromeSceneTest;
using chrometest::OpenerScene;

namespace {

// A window that records its own answer sounds instead of playing them.
class QuietConfirm : public ConfirmScene {
public:
    std::vector<std::string> sounds;

protected:
    void playWindowSound(bool decide) override { sounds.push_back(decide ? "decide" : "cancel"); }
};

class PopupSceneTest : public ChromeSceneTest {
protected:
    void SetUp() override
    {
        ChromeSceneTest::SetUp();
        writePopupResources();
    }

    // Opens the window over the opener and waits until it runs.
    ConfirmScene* open(OpenerScene* opener, int popupId, const ConfirmSettings& settings)
    {
        opener->openConfirmScene(popupId, settings);
        ConfirmScene* confirm = waitFor<ConfirmScene>();
        frames(6);
        return confirm;
    }
};

class RecordingListener : public PopupListener {
public:
    void onPopupResult(int result) override
    {
        results.push_back(result);
        runningAtResult = engine::CCDirector::sharedDirector()->getRunningScene();
    }
    std::vector<int> results;
    engine::CCScene* runningAtResult = nullptr;
};

} // namespace

TEST_F(PopupSceneTest, WindowHeightFollowsTheMessageAndALoneYesButtonIsCentred)
{
    OpenerScene* opener = start();
    ConfirmSettings settings;
    settings.message = "Short words";
    settings.noLabel.clear();
    ConfirmScene* confirm = open(opener, 7, settings);
    ASSERT_NE(confirm, nullptr);
    ASSERT_LT(confirm->getMessageLabel()->getTextHeight(), 48);
    EXPECT_EQ(confirm->getWindowHeight(), 236.0f);
    EXPECT_EQ(confirm->getWindowX(), 45.0f);  // (640 - 550) / 2
    EXPECT_EQ(confirm->getWindowY(), (960.0f - 236.0f) * 0.5f);
    ASSERT_NE(confirm->getYesButton(), nullptr);
    EXPECT_EQ(confirm->getNoButton(), nullptr);
    EXPECT_EQ(confirm->getYesButton()->getX(), 640.0f / 2 - 96);
    EXPECT_EQ(confirm->getYesButton()->getY(), confirm->getWindowY() + 236.0f - 116.0f);

    // Drawn: the framed window, the button inside it, the dimmed screen around it.
    draw();
    const float wy = confirm->getWindowY();
    EXPECT_TRUE(isColour(designPixel(100, wy + 20), chrometest::kWindowColour));
    EXPECT_TRUE(isColour(designPixel(250, wy + 236 - 60), chrometest::kButtonColour));
    const chrometest::RGBA outside = designPixel(20, 40);
    EXPECT_FALSE(isColour(outside, chrometest::kWindowColour));
    EXPECT_LT(outside.r + outside.g + outside.b, 120) << "the mask darkens what lies below";
    EXPECT_TRUE(writeScreenshot("confirm_popup_one_button"));
}

TEST_F(PopupSceneTest, TallMessagesGrowTheWindowAndTwoButtonsSitAtBothEdges)
{
    OpenerScene* opener = start();
    ConfirmSettings settings;
    settings.title = "Heading";
    // Enough lines for a message taller than 48 points.
    settings.message = "first line<br>second line<br>third line";
    ConfirmScene* confirm = open(opener, 8, settings);
    ASSERT_NE(confirm, nullptr);
    const int m = confirm->getMessageLabel()->getTextHeight();
    ASSERT_GE(m, 48);
    ConfirmSettings titled = confirm->getSettings();
    EXPECT_GT(confirm->getWindowHeight(), static_cast<float>(m + 188)) << "the title adds its height";
    ASSERT_NE(confirm->getNoButton(), nullptr);
    EXPECT_EQ(confirm->getNoButton()->getX(), 45.0f + 52);
    EXPECT_EQ(confirm->getYesButton()->getX(), 45.0f + 550 - 52 - 192);
    confirm->onBack();
    frames(10);

    // Without a title a message m points tall gives a window of m + 188 points.
    settings.title.clear();
    confirm = open(opener, 9, settings);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getWindowHeight(), static_cast<float>(m + 188));
    draw();
    EXPECT_TRUE(writeScreenshot("confirm_popup_two_buttons"));
}

TEST_F(PopupSceneTest, EachWayOutAnswersTheOpenerOnceWithTheId)
{
    struct Case {
        const char* name;
        bool withNo;
        int way;  // 0 back, 1 tap yes, 2 tap no
        const char* answer;
    } cases[] = {
        {"back with a no button", true, 0, "no 31"},
        {"back on one button", false, 0, "yes 31"},
        {"tap yes", true, 1, "yes 31"},
        {"tap no", true, 2, "no 31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenerScene* opener = start();
        ConfirmSettings settings;
        settings.message = "Question";
        if (!c.withNo)
            settings.noLabel.clear();
        ConfirmScene* confirm = open(opener, 31, settings);
        ASSERT_NE(confirm, nullptr);
        EXPECT_FALSE(InterfaceLayer::shared()->isDragEnabled()) << "nothing below is dragged while it is up";
        if (c.way == 0) {
            confirm->onBack();
            confirm->onBack();
        } else {
            SpriteButton* button = c.way == 1 ? confirm->getYesButton() : confirm->getNoButton();
            const float x = button->getX() + 96;
            const float y = button->getY() + 40;
            finger.tap(x, y);
        }
        EXPECT_GT(framesUntil([opener] { return running() == opener; }), 0);
        EXPECT_EQ(opener->answers, std::vector<std::string>{c.answer});
        EXPECT_EQ(GameLayer::shared()->getNamedNode("notice_mask"), nullptr);
        EXPECT_EQ(GameLayer::shared()->getLayer(70)->getChildrenCount(), 0u);
        EXPECT_TRUE(InterfaceLayer::shared()->isDragEnabled());
    }
}

TEST_F(PopupSceneTest, TheFactoryBuildsTheQuestionWindowUnderItsId)
{
    OpenerScene* opener = start();
    auto* confirm = dynamic_cast<ConfirmScene*>(createSceneById(80000));
    ASSERT_NE(confirm, nullptr);
    ConfirmSettings settings;
    settings.message = "Question";
    confirm->setOpener(opener, 44);
    confirm->setSettings(settings);
    opener->pushScene(confirm, false);
    ASSERT_EQ(waitFor<ConfirmScene>(), confirm);
    frames(6);
    ASSERT_NE(confirm->getYesButton(), nullptr);
    finger.tap(confirm->getYesButton()->getX() + 96, confirm->getYesButton()->getY() + 40);
    EXPECT_GT(framesUntil([opener] { return running() == opener; }), 0);
    EXPECT_EQ(opener->answers, std::vector<std::string>{"yes 44"});
}

TEST_F(PopupSceneTest, TouchesOutsideTheWindowAreSwallowed)
{
    OpenerScene* opener = start();
    ConfirmSettings settings;
    settings.message = "Question";
    ConfirmScene* confirm = open(opener, 5, settings);
    finger.tap(20, 20);
    finger.tap(600, 900);
    frames(10);
    EXPECT_EQ(running(), confirm);
    EXPECT_TRUE(opener->answers.empty());
}

TEST_F(PopupSceneTest, TheWindowPlaysItsOwnSoundOnlyForNegativeSettings)
{
    struct Case {
        int noSound;
        bool noDecides;
        std::vector<std::string> sounds;
    } cases[] = {{-1, false, {"cancel"}}, {-1, true, {"decide"}}, {0, false, {}}, {5, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noSound);
        OpenerScene* opener = start();
        QuietConfirm* confirm = new QuietConfirm();
        ConfirmSettings settings;
        settings.message = "Sound";
        settings.noSound = c.noSound;
        settings.noUsesDecideSound = c.noDecides;
        confirm->setSettings(settings);
        confirm->setOpener(opener, 3);
        opener->pushScene(confirm, false);
        ASSERT_EQ(waitFor<QuietConfirm>(), confirm);
        if (c.noSound >= 0) {
            EXPECT_EQ(confirm->getNoButton()->getSoundId(), c.noSound);
        }
        confirm->answerNo();
        EXPECT_EQ(confirm->sounds, c.sounds);
        EXPECT_EQ(opener->answers, std::vector<std::string>{"no 3"});
        framesUntil([opener] { return running() == opener; });
    }
}

TEST_F(PopupSceneTest, StackedPopupsDimTwiceAndClosingOneClearsEveryDim)
{
    OpenerScene* opener = start();
    PopupScene* first = new PopupScene();
    opener->pushScene(first, false);
    ASSERT_EQ(waitFor<PopupScene>(), first);
    frames(8);
    PopupScene* second = new PopupScene();
    first->pushScene(second, false);
    framesUntil([second] { return running() == second; });
    GameLayer* layers = GameLayer::shared();
    for (const char* name : {"0", "1", "2", "3"})
        EXPECT_NE(layers->getNamedNode(name), nullptr) << name;
    EXPECT_EQ(layers->getLayer(69)->getChildrenCount(), 2u);
    EXPECT_EQ(layers->getLayer(75)->getChildrenCount(), 2u);

    RecordingListener listener;
    second->setListener(&listener);
    frames(8);
    second->onBack();
    EXPECT_EQ(listener.results, std::vector<int>{PopupScene::kBackResult});
    EXPECT_EQ(listener.runningAtResult, second) << "told before the pop";
    EXPECT_EQ(second->getListener(), nullptr);
    framesUntil([first] { return running() == first; });
    // Every dim went with the second popup; the first, shown again, dims once more.
    EXPECT_EQ(layers->getLayer(69)->getChildrenCount(), 1u);
    EXPECT_EQ(layers->getLayer(75)->getChildrenCount(), 1u);
    EXPECT_EQ(layers->getNamedNode("2"), nullptr);
    frames(8);
    first->onBack();
    framesUntil([opener] { return running() == opener; });
    EXPECT_EQ(layers->getLayer(69)->getChildrenCount(), 0u);
    EXPECT_EQ(layers->getLayer(75)->getChildrenCount(), 0u);
    EXPECT_EQ(layers->getNamedNode("0"), nullptr);
}

TEST_F(PopupSceneTest, HomeQuestionAnsweredYesLeavesOnlyATown)
{
    int exits = 0;
    static int* exitCounter = nullptr;
    exitCounter = &exits;
    GameScene::setTownExitHook([] { ++*exitCounter; });
    OpenerScene* opener = start();
    GameScene::dispatchPopupResult(opener, -1996, true);
    frames(3);
    EXPECT_TRUE(opener->answers.empty());
    EXPECT_EQ(opener->getNextScene(), nullptr);
    EXPECT_EQ(exits, 0);

    GameScene::dispatchPopupResult(opener, -1996, false);
    EXPECT_EQ(opener->answers, std::vector<std::string>{"no -1996"});

    opener->answers.clear();
    UserState::shared()->setTownEntered(true);
    GameScene::dispatchPopupResult(opener, -1996, true);
    EXPECT_EQ(opener->answers, std::vector<std::string>{"leave"});
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(UserState::shared()->getTownEntered());
    StepScene* step = dynamic_cast<StepScene*>(opener->getNextScene());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getNextSceneId(), 10051);
    EXPECT_EQ(logLinesWith("no town-exit hook installed"), 0);

    // Without the field map's hook the town is left all the same; the missing hook is logged
    // once.
    GameScene::setTownExitHook(nullptr);
    for (int i = 0; i < 2; ++i) {
        OpenerScene* other = start();
        UserState::shared()->setTownEntered(true);
        GameScene::dispatchPopupResult(other, -1996, true);
        EXPECT_FALSE(UserState::shared()->getTownEntered());
        EXPECT_NE(dynamic_cast<StepScene*>(other->getNextScene()), nullptr);
    }
    EXPECT_EQ(logLinesWith("no town-exit hook installed"), 1);
}

TEST_F(PopupSceneTest, NoticeTextsByLanguageAndPlainKeys)
{
    LocalizationManager::shared()->setLanguage(1);  // "fr"
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"en":"Gate closed","fr":"Porte close"})", "Porte close"},
        {R"({"en":"Gate closed","fr":""})", "Gate closed"},
        {R"({"de":"Tor zu"})", ""},
        {"UNKNOWN_NOTICE_KEY", "UNKNOWN_NOTICE_KEY"},
        {"100% <param=x> %s %n", "100% <param=x> %s %n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        OpenerScene* opener = start();
        opener->openNotice(12, c.text, false);
        NoticeScene* notice = waitFor<NoticeScene>();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getSettings().message, c.message);
        EXPECT_FALSE(notice->hasNoButton());
        frames(8);
        notice->onBack();
        framesUntil([opener] { return running() == opener; });
        EXPECT_EQ(opener->answers, std::vector<std::string>{"closed 12"});
    }
    LocalizationManager::shared()->setLanguage(0);
}

TEST_F(PopupSceneTest, BrokenJsonIsLoggedWithoutItsText)
{
    OpenerScene* opener = start();
    logLines.clear();
    opener->openNotice(4, R"({"en":"private words)", false);
    NoticeScene* notice = waitFor<NoticeScene>();
    ASSERT_NE(notice, nullptr);
    bool logged = false;
    for (const std::string& line : logLines) {
        EXPECT_EQ(line.find("private"), std::string::npos) << line;
        logged = logged || line.find("no JSON") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    frames(8);
    draw();
    EXPECT_TRUE(writeScreenshot("notice"));
}

TEST_F(PopupSceneTest, NoticeTextsOverTheSizeOrDepthCapShowNothing)
{
    // Sixteen levels of nesting are read; a seventeenth, or more than 64 KiB, is refused.
    auto nested = [](int depth) {
        return R"({"en":"Gate closed","deep":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    // An object of `size` bytes.
    auto padded = [](size_t size) {
        const std::string head = R"({"en":"Gate closed","pad":")";
        return head + std::string(size - head.size() - 2, 'x') + "\"}";
    };
    const struct {
        const char* name;
        std::string text;
        const char* message;
        const char* logged;
    } cases[] = {
        {"at the depth cap", nested(16), "Gate closed", nullptr},
        {"over the depth cap", nested(17), "", "deeper than 16"},
        {"a million brackets", std::string(1000000, '['), "", "refused"},
        {"at the size cap", padded(65536), "Gate closed", nullptr},
        {"over the size cap", padded(65537), "", "65537 bytes refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        EXPECT_EQ(GameScene::noticeMessage(c.text), c.message);
        bool logged = false;
        for (const std::string& line : logLines) {
            EXPECT_EQ(line.find("Gate"), std::string::npos) << line;
            logged = logged || (c.logged && line.find(c.logged) != std::string::npos);
        }
        EXPECT_EQ(logged, c.logged != nullptr);
    }
}

TEST_F(PopupSceneTest, ShowingANoticeLogsItsIdButNotItsText)
{
    OpenerScene* opener = start();
    logLines.clear();
    opener->showNotice(21, R"({"en":"private words"})");
    bool logged = false;
    for (const std::string& line : logLines) {
        EXPECT_EQ(line.find("private"), std::string::npos) << line;
        logged = logged || line.find("notice 21") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(PopupSceneTest, ServerMessagesOpenTheNoticeOfTheirKind)
{
    struct Case {
        int code, kind, subKind, popupId;
        bool errorFlag;
    } cases[] = {
        {3, 0, 0, -3999, true}, {0, 4, 0, -3999, true}, {0, 2, 0, -4000, false},  {0, 3, 0, -3998, false},
        {0, 5, 0, -3996, false}, {0, 8, 0, -3994, false}, {0, 9, 0, -3993, false}, {0, 10, 0, -3992, false},
        {0, 11, 5, -3997, false}, {0, 11, 6, -3992, false}, {0, 12, 0, -3990, false}, {0, 13, 0, -3989, false},
        {0, 7, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.subKind));
        OpenerScene* opener = start();
        engine::CCDirector::sharedDirector()->setConnectionErrorShown(false);
        MessageState* message = MessageState::shared();
        message->setCode(c.code);
        message->setKind(c.kind);
        message->setSubKind(static_cast<std::uint16_t>(c.subKind));
        message->setMessageKey("SERVER_WORDS");
        EXPECT_FALSE(opener->checkServerMessage());
        EXPECT_FALSE(message->hasMessage());
        NoticeScene* notice = waitFor<NoticeScene>();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getPopupId(), c.popupId);
        EXPECT_TRUE(notice->isBackDisabled());
        EXPECT_EQ(engine::CCDirector::sharedDirector()->isConnectionErrorShown(), c.errorFlag);
        EXPECT_TRUE(opener->checkServerMessage()) << "nothing pending any more";
    }
}

namespace {
int g_popupTestCapacity = 0;
int g_popupTestUnits = 0;
int g_popupTestSlots[4] = {};
int g_popupTestEquips = 0;
} // namespace

TEST_F(PopupSceneTest, WithoutAStorageLookUpNothingIsFullAndTheMissingLookUpIsLoggedOnce)
{
    OpenerScene* opener = start();
    EXPECT_FALSE(opener->checkUnitOverCap(40, true));
    EXPECT_FALSE(opener->checkItemOverCap(41, true));
    frames(10);
    EXPECT_EQ(dynamic_cast<ConfirmScene*>(running()), nullptr) << "no storage question";
    EXPECT_EQ(logLinesWith("GameScene: no storage look-up installed"), 1);

    // A capacity without the unit count: the unit storage is not full either.
    GameScene::StorageLookup lookup;
    lookup.capacity = [](int, int) { return 0; };
    GameScene::setStorageLookup(lookup);
    EXPECT_FALSE(opener->checkUnitOverCap(40, true));
    EXPECT_EQ(logLinesWith("GameScene: no storage look-up installed"), 2) << "logged again once re-installed";
}

TEST_F(PopupSceneTest, StorageIsFullAtCapacityWhenAddingAndTheItemCheckStopsAtTheFirstFullKind)
{
    GameScene::StorageLookup lookup;
    lookup.capacity = [](int, int) { return g_popupTestCapacity; };
    lookup.unitCount = [] { return g_popupTestUnits; };
    lookup.itemSlotCount = [](int kind) { return g_popupTestSlots[kind]; };
    lookup.equipCount = [] { return g_popupTestEquips; };
    GameScene::setStorageLookup(lookup);
    g_popupTestCapacity = 10;

    struct Case {
        int units;
        bool adding;
        bool full;
    } cases[] = {{9, true, false}, {10, true, true}, {10, false, false}, {11, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + (c.adding ? " adding" : ""));
        OpenerScene* opener = start();
        g_popupTestUnits = c.units;
        EXPECT_EQ(opener->checkUnitOverCap(40, c.adding), c.full);
        ConfirmScene* confirm = c.full ? waitFor<ConfirmScene>() : nullptr;
        EXPECT_EQ(confirm != nullptr, c.full);
        if (confirm) {
            EXPECT_EQ(confirm->getSettings().title, "ERROR_UNIT_OVER_CAP");
            EXPECT_EQ(confirm->getSettings().noLabel, "middlebutton_label_unit.png");
            EXPECT_EQ(confirm->getSettings().yesLabel, "middlebutton_label_increase.png");
            EXPECT_TRUE(confirm->getSettings().noUsesDecideSound);
        }
    }

    // Consumables fit; materials (kinds 2 and 3 together) and equipment are full.
    OpenerScene* opener = start();
    g_popupTestSlots[1] = 3;
    g_popupTestSlots[2] = 6;
    g_popupTestSlots[3] = 4;
    g_popupTestEquips = 12;
    EXPECT_TRUE(opener->checkItemOverCap(41, true));
    ConfirmScene* confirm = waitFor<ConfirmScene>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getSettings().title, "ERROR_MATERIAL_ITEM_OVER_CAP");
    EXPECT_EQ(confirm->getSettings().message, "ERROR_MATERIAL_ITEM_OVER_MSG");
    EXPECT_EQ(confirm->getPopupId(), 41);
}

namespace {
std::vector<std::string> g_popupTestRestarts;
GameScene* popupTestRestartScene(bool createdAfterNotice, bool noticeVariant)
{
    g_popupTestRestarts.push_back(std::to_string(createdAfterNotice) + std::to_string(noticeVariant));
    auto* scene = new OpenerScene();
    scene->name = "Restarted";
    return scene;
}
} // namespace

TEST_F(PopupSceneTest, ClosedNoticesActByTheirIdOnEveryScreen)
{
    struct Case {
        int popupId;
        const char* next;  // the scene changed to, empty for none
        std::vector<std::string> answers;
        std::vector<int> quits;
        bool accountDropped;
        bool coverFade;
    } cases[] = {
        {-3996, "", {}, {1}, true, false},
        {-3999, "", {}, {1}, false, false},
        {-3988, "", {}, {1}, false, false},
        {-3995, "", {}, {}, false, true},
        {-3994, "TitleScene", {}, {}, true, false},
        {-3993, "TitleScene", {}, {}, false, false},
        {-3992, "Restarted", {}, {}, false, false},
        {-3991, "Restarted", {}, {}, false, false},
        {-3997, "", {"closed -3997"}, {}, false, false},
        {-4000, "", {"closed -4000"}, {}, false, false},
        {-3990, "", {"closed -3990"}, {}, false, false},
        {7, "", {"closed 7"}, {}, false, false},
    };
    std::vector<int> quits;
    setQuitApplicationHook([&quits](int status) { quits.push_back(status); });
    GameScene::setRestartSceneCreator(&popupTestRestartScene);
    g_popupTestRestarts.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popupId);
        quits.clear();
        saveUserDefault("user_id", "kept-account");
        OpenerScene* opener = start();
        GameScene::dispatchNoticeClosed(opener, c.popupId);
        BaseScene* next = opener->getNextScene();
        EXPECT_EQ(next ? next->getSceneName() : std::string(), c.next);
        EXPECT_EQ(opener->answers, c.answers);
        EXPECT_EQ(quits, c.quits);
        EXPECT_EQ(loadUserDefault("user_id").value_or("") != "kept-account", c.accountDropped);
        EXPECT_EQ(opener->isCoverFade(), c.coverFade);
    }
    EXPECT_EQ(g_popupTestRestarts, (std::vector<std::string>{"10", "11"}));

    // Without a creator the restart takes the factory's start-up scene.
    GameScene::setRestartSceneCreator(nullptr);
    OpenerScene* opener = start();
    GameScene::dispatchNoticeClosed(opener, -3992);
    ASSERT_NE(opener->getNextScene(), nullptr);
    EXPECT_EQ(opener->getNextScene()->getSceneName(), "StartupScene");
    setQuitApplicationHook(nullptr);
    saveUserDefault("user_id", "");
}

TEST_F(PopupSceneTest, TheLinkNoticeOpensOnlyAWebLinkThatCameWithTheMessage)
{
    struct Case {
        const char* link;
        std::vector<std::string> opened;
    } cases[] = {
        {"https://help.example/page", {"https://help.example/page"}},
        {"http://help.example/page", {"http://help.example/page"}},
        {"help.example/page", {}},
        {"javascript:alert(1)", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        ::platform::UrlOpener::shared().reset();
        ::platform::UrlOpener::shared().registerScheme("javascript");
        OpenerScene* opener = start();
        MessageState* message = MessageState::shared();
        message->setKind(3);
        message->setMessageKey("SERVER_WORDS");
        message->setTitle(c.link);
        EXPECT_FALSE(opener->checkServerMessage());
        NoticeScene* notice = waitFor<NoticeScene>();
        ASSERT_NE(notice, nullptr);
        ASSERT_EQ(notice->getPopupId(), -3998);
        frames(8);
        notice->onBack();
        EXPECT_EQ(::platform::UrlOpener::shared().opened(), c.opened);
        EXPECT_TRUE(opener->answers.empty());
        EXPECT_TRUE(opener->getServerMessageLink().empty()) << "used once";
    }
    ::platform::UrlOpener::shared().reset();
}
