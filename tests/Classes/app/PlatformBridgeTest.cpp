// The bridges between the game and the platform: engine values as platform objects, the image
// fills, the game service's sign-in and views, links in the browser and the support service.

#include "Classes/app/GameCenter.h"
#include "Classes/app/GameCenterIOS.h"
#include "Classes/app/GameScene.h"
#include "Classes/net/KeyTable.h"
#include "Classes/ui/ExternalLinks.h"
#include "Classes/ui/HowToPlay.h"
#include "Classes/ui/RecommendScene.h"
#include "Classes/ui/WebViewCommon.h"
#include "Classes/util/platform/PlatformObjects.h"
#include "engine/CCArray.h"
#include "engine/CCBool.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "platform/customer_support/CustomerSupport.h"
#include "platform/game_center/GameCenter.h"
#include "platform/url_opener/UrlOpener.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

std::string plistText(plist_t node)
{
    char* value = nullptr;
    plist_get_string_val(node, &value);
    std::string text = value ? value : "";
    std::free(value);
    return text;
}

} // namespace

TEST(PlatformBridgeTest, EngineValuesBecomePlatformObjectsOrAreLeftOut)
{
    engine::CCArray* array = engine::CCArray::create();
    array->addObject(engine::CCString::create("Orvath"));
    array->addObject(engine::CCInteger::create(-12));
    engine::CCObject* plain = new engine::CCObject();
    plain->autorelease();
    array->addObject(plain);
    plist_t converted = objectWithCCObject(array);
    ASSERT_NE(converted, nullptr);
    ASSERT_EQ(plist_get_node_type(converted), PLIST_ARRAY);
    ASSERT_EQ(plist_array_get_size(converted), 2u);
    EXPECT_EQ(plistText(plist_array_get_item(converted, 0)), "Orvath");
    uint64_t number = 0;
    plist_get_uint_val(plist_array_get_item(converted, 1), &number);
    EXPECT_EQ(static_cast<int64_t>(number), -12);
    plist_free(converted);

    plist_t flag = numberWithCCObject(engine::CCBool::create(true));
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(plist_get_node_type(flag), PLIST_BOOLEAN);
    plist_free(flag);
    EXPECT_EQ(numberWithCCObject(engine::CCString::create("7")), nullptr);
    EXPECT_EQ(objectWithCCObject(nullptr), nullptr);
    EXPECT_EQ(arrayWithCCArray(nullptr), nullptr);

    // The support options keep texts and nested lists only.
    engine::CCDictionary* options = engine::CCDictionary::create();
    options->setObjectForKey(engine::CCString::create("yes"), "showSearch");
    options->setObjectForKey(engine::CCInteger::create(3), "depth");
    plist_t withNumbers = dictionaryWithCCDictionary(options);
    plist_t textsOnly = dictionaryWithCCDictionary(options, false);
    EXPECT_EQ(plist_dict_get_size(withNumbers), 2u);
    EXPECT_EQ(plist_dict_get_size(textsOnly), 1u);
    plist_free(withNumbers);
    plist_free(textsOnly);
}

TEST(PlatformBridgeTest, FillingAnImageKeepsTransparentAndBlackPixels)
{
    // Transparent, opaque black, opaque grey, half-covered grey (premultiplied).
    PlatformImage image{4, 1, {0, 0, 0, 0, 0, 0, 0, 255, 128, 128, 128, 255, 40, 40, 40, 128}};
    const PlatformImage filled = imageFilledWithColor(image, {0.9f, 0.5f, 0.25f, 1.0f});
    EXPECT_EQ(filled.rgba, (std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 0, 255, 229, 127, 63, 255, 229, 127, 63, 128}));
    // A grey colour of one component.
    EXPECT_EQ(imageFilledWhite(image).rgba[8], 255);
    EXPECT_EQ(imageFilledBlack(image).rgba[8], 0);
    EXPECT_TRUE(imageFilledWithColor(PlatformImage{}, {1.0f}).rgba.empty());

    const PlatformImage mask = generateMaskImage(image, {0.9f, 0.9f, 0.9f, 1.0f});
    EXPECT_EQ(mask.rgba[3], 0);      // clear where the image is clear
    EXPECT_EQ(mask.rgba[4], 229);    // the black pixel is covered too
    EXPECT_EQ(mask.rgba[15], 128);   // half covered, half the colour
    EXPECT_EQ(mask.rgba[12], 115);  // 0.9 of 128
}

class GameCenterBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameCenter::purgeShared();
        ::platform::GameCenter::shared().reset();
        ::platform::UrlOpener::shared().reset();
        ::platform::UrlOpener::shared().registerScheme("gamecenter");
        GameCenter::setLeaderboardIdSource([] { return std::string("board.weekly"); });
    }
    void TearDown() override
    {
        GameCenter::setLeaderboardIdSource(nullptr);
        GameCenter::purgeShared();
        ::platform::GameCenter::shared().reset();
        ::platform::UrlOpener::shared().reset();
    }
};

class SignInListener : public engine::CCObject {
public:
    void signedIn() { ++count; }
    int count = 0;
};

TEST_F(GameCenterBridgeTest, ALeaderboardWhileSignedOutStartsTheSignIn)
{
    ::platform::GameCenter& service = ::platform::GameCenter::shared();
    GameCenter* center = GameCenter::shared();
    SignInListener listener;
    center->setSignedInCallback(&listener, static_cast<GameCenter::Callback>(&SignInListener::signedIn));

    center->showLeaderboard();
    EXPECT_EQ(service.authenticateHandlerInstalls(), 1);
    EXPECT_TRUE(service.presentedViews().empty());
    // The platform offers its view: it is shown.
    service.answerSignIn(::platform::GameCenter::SignInAnswer::View);
    EXPECT_EQ(service.presentedViews(), (std::vector<std::string>{"signin"}));
    // The player signs in: the game hears of it; the leaderboard now shows, for all time.
    service.answerSignIn(::platform::GameCenter::SignInAnswer::SignedIn);
    EXPECT_EQ(listener.count, 1);
    center->showLeaderboard();
    EXPECT_EQ(service.presentedViews().back(), "leaderboard:board.weekly:2");
    reportScoreToDefaultLeaderboard(4200);
    EXPECT_EQ(service.reports(), (std::vector<std::string>{"score:board.weekly:4200"}));
}

TEST_F(GameCenterBridgeTest, ASignInThatEndsWithoutAViewSendsTheNextOneToTheServiceApp)
{
    ::platform::GameCenter& service = ::platform::GameCenter::shared();
    GameCenter::shared()->start();
    service.answerSignIn(::platform::GameCenter::SignInAnswer::None);
    EXPECT_TRUE(static_cast<GameCenterIOS*>(GameCenter::shared())->sendsToGameCenterApp());
    GameCenter::shared()->showGameCenter();
    EXPECT_EQ(::platform::UrlOpener::shared().opened(), (std::vector<std::string>{"gamecenter:"}));
    EXPECT_EQ(service.authenticateHandlerInstalls(), 1);
}

class ExternalLinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::platform::UrlOpener::shared().reset();
        ::platform::CustomerSupport::shared().reset();
        ASSERT_TRUE(KeyTable::loadForTesting(keys.write("keys.tsv", "url query QueryKey12345678\n")));
    }
    void TearDown() override
    {
        KeyTable::clear();
        ::platform::UrlOpener::shared().reset();
        ::platform::CustomerSupport::shared().reset();
    }
    static std::string lastOpened()
    {
        const auto& opened = ::platform::UrlOpener::shared().opened();
        return opened.empty() ? std::string() : opened.back();
    }
    testsupport::TempDir keys;
};

TEST_F(ExternalLinksTest, OnlyAnHttpPrefixMakesALinkAndQueriesJoinWithTheRightMark)
{
    const std::string base = GameScene::getApiBaseUrl();
    const struct {
        const char* text;
        const char* query;
        std::string opened;
    } cases[] = {
        {"https://news.example.test/a", "", "https://news.example.test/a"},
        {"http://news.example.test/a?p=1", "q=2", "http://news.example.test/a?p=1&q=2"},
        {"help/faq.html", "q=2", base + "help/faq.html?q=2"},
        // Text that only mentions the scheme is a path.
        {"see-http-page", "", base + "see-http-page"},
    };
    for (const auto& c : cases) {
        openUrlOrPath(c.text, c.query);
        EXPECT_EQ(lastOpened(), c.opened) << c.text;
    }
    openUrl("notice/12");
    EXPECT_EQ(lastOpened(), base + "notice/12");
}

TEST_F(ExternalLinksTest, ParameterValuesAreEncipheredEncodedAndInKeyOrder)
{
    openUrlWithParams("https://pages.example.test/ev", {});
    EXPECT_EQ(lastOpened(), "https://pages.example.test/ev");

    std::map<std::string, std::string> params;
    params["zeta"] = "player 1";
    params["alpha"] = "42";
    openUrlWithParams("https://pages.example.test/ev", params);
    const std::string url = lastOpened();
    const std::string query = url.substr(url.find('?') + 1);
    ASSERT_EQ(query.rfind("alpha=", 0), 0u) << url;
    const std::string::size_type amp = query.find("&zeta=");
    ASSERT_NE(amp, std::string::npos) << url;
    for (const std::string& value : {query.substr(6, amp - 6), query.substr(amp + 6)}) {
        EXPECT_FALSE(value.empty());
        // Base64's "+", "/" and "=" arrive escaped.
        EXPECT_EQ(value.find_first_of("+/="), std::string::npos) << value;
    }
    EXPECT_EQ(url.find("player"), std::string::npos);
    EXPECT_EQ(query, buildEncryptedQuery(params));
}

TEST_F(ExternalLinksTest, SupportCallsReachTheServiceAndTheRateAlertAnswersItsCallback)
{
    std::vector<int> results;
    supportShowRateAlert("https://store.example.test/app", [&](int result) { results.push_back(result); });
    supportAddBoolProperty("paying", true);
    supportSetUserIdentifier("u-31");
    supportLogin("u-31", "Mirel", "mirel@example.test");
    engine::CCDictionary* options = engine::CCDictionary::create();
    options->setObjectForKey(engine::CCString::create("1"), "showSearch");
    supportShowInbox(options);
    supportShowFaqSection("7", options);
    EXPECT_EQ(::platform::CustomerSupport::shared().calls(),
              (std::vector<std::string>{"rate:https://store.example.test/app", "property:paying=1", "user:u-31",
                                        "login:u-31|Mirel|mirel@example.test", "inbox:showSearch=1;",
                                        "faq:7:showSearch=1;"}));
    EXPECT_TRUE(::platform::CustomerSupport::shared().fireRateAlert(2));
    EXPECT_EQ(results, (std::vector<int>{2}));
    EXPECT_FALSE(::platform::CustomerSupport::shared().fireRateAlert(1));
}

TEST(ScreenPiecesTest, WebViewClosesOnceAndTheHelpMenuGoesBackToTheMenuTop)
{
    WebViewCommon web;
    EXPECT_FALSE(web.isWebViewOpen());
    int closes = 0;
    web.closeWebView();
    web.setOpened([&] { ++closes; });
    EXPECT_TRUE(web.isWebViewOpen());
    web.closeWebView();
    web.closeWebView();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(web.getState(), WebViewCommon::kClosed);

    HowToPlay* help = new HowToPlay();
    help->retain();
    help->checkResourceDownload();
    EXPECT_FALSE(help->isDownloadCheck());
    help->onBack();
    ASSERT_NE(help->getNextScene(), nullptr);
    EXPECT_EQ(help->getNextScene()->getSceneName(), "MenuTopScene");
    help->release();

    RecommendScene* recommend = new RecommendScene();
    recommend->retain();
    EXPECT_EQ(recommend->getResult(), 0);
    recommend->release();
}
