// The menu top and the player-information screen drawn headless from their layout tables and
// driven by touches: the achievements badge, back always leading home, the back-to-title
// confirmation running the client reset before the title, the rename confirmation keeping one
// queued request, and that request reaching the game server on loopback on the way out.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/app/ConnectScene.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/net/requests/UpdateUserInfoRequest.h"
#include "Classes/ui/ClientReset.h"
#include "Classes/ui/ConfirmScene.h"
#include "Classes/ui/EditBoxWrapper.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/MenuPlayerInfo.h"
#include "Classes/ui/MenuTopScene.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/SpriteButton.h"
#include "extensions/edit_box/CCEditBox.h"
#include "extensions/network/CCNetworkSettings.h"
#include "server/GameServer.h"
#include "server/ServerKeys.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <picojson.h>

namespace {

using chrometest::RGBA;

constexpr RGBA kMenuColour{255, 128, 0, 255};
constexpr RGBA kBlack{0, 0, 0, 255};
constexpr const char* kUserInfoRequestId = "ey8mupb4";
constexpr const char* kUserInfoRequestKey = "TstMnu01";

class MenuTopTest : public chrometest::ChromeSceneTest {
protected:
    void SetUp() override
    {
        ChromeSceneTest::SetUp();
        writePopupResources();
        writeNumberFonts();
        writeHeaderResources();
        writeFooterResources();
        writeSheet("image/ui/menu/menu", 512, 256, kMenuColour,
                   {{"button_exlarge1.png", 0, 0, 280, 120},
                    {"button_exlarge2.png", 0, 0, 280, 120},
                    {"exlargebutton_label_playerinfo.png", 300, 0, 100, 30},
                    {"exlargebutton_label_dictionary.png", 300, 0, 100, 30},
                    {"exlargebutton_label_achieve.png", 300, 0, 100, 30},
                    {"middlebutton_label_option.png", 300, 0, 100, 30},
                    {"minibutton_label_backtotitle.png", 300, 0, 100, 30},
                    {"button_mini_long_red1.png", 0, 0, 192, 80},
                    {"button_mini_long_red2.png", 0, 0, 192, 80},
                    {"menu_system_button1.png", 0, 130, 500, 60},
                    {"menu_system_button2.png", 0, 130, 500, 60},
                    {"button_large1.png", 0, 0, 240, 80},
                    {"button_large2.png", 0, 0, 240, 80},
                    {"largebutton_label_commentedit.png", 300, 0, 100, 30},
                    {"largebutton_label_changename.png", 300, 0, 100, 30}});
        writeLayoutTable("layout/menu/layout_menu_top",
                         "20,160,600,100,20,menu_top_infobg_label\n"
                         "20,280,280,120,0,menu_top_playerinfo\n"
                         "340,280,280,120,0,menu_top_dictionary\n"
                         "20,420,280,120,0,menu_top_achieve\n"
                         "330,600,40,40,0,menu_top_achieve_badge\n"
                         "340,420,192,80,0,menu_top_option\n"
                         "420,560,192,80,0,menu_top_backtotitle\n"
                         "20,680,500,60,0,menu_top_whatsnews\n"
                         "20,750,500,60,0,menu_top_help\n");
        // The leader's entries: the rarity row, the stand, the limit burst and six stats.
        std::string rows = "40,200,300,40,24,menu_playerinfo_name_label\n"
                           "40,300,400,40,20,menu_playerinfo_comment_label2\n"
                           "40,600,240,80,0,menu_playerinfo_comment_btn\n"
                           "340,600,240,80,0,menu_playerinfo_playername_btn\n"
                           "200,400,40,40,0,menu_playerinfo_rare\n"
                           "400,700,128,64,0,menu_playerinfo_stand\n"
                           "40,820,200,30,20,menu_playerinfo_skill_label\n"
                           "40,860,20,20,0,menu_playerinfo_lv\n"
                           "100,860,100,30,0,menu_playerinfo_lv_label\n";
        const char* stats[] = {"hp", "str", "int", "mp", "def", "res"};
        for (int i = 0; i < 6; ++i) {
            const std::string y = std::to_string(480 + 30 * i);
            rows += "40," + y + ",20,20,0,menu_playerinfo_" + stats[i] + ",unit_status_caption.png\n";
            rows += "100," + y + ",100,30,0,menu_playerinfo_" + stats[i] + "_label\n";
        }
        writeLayoutTable("layout/menu/layout_menuplayerinfo", rows);
        MenuTopScene::setClaimableCountSource(nullptr);
        UserInfo::shared()->setUserName("Oldname");
        clearClientResetHooks();
    }
    void TearDown() override
    {
        MenuPlayerInfo::setLeaderSource(nullptr);
        HttpConnector::shared()->cancelAll();
        UrlSettings::reset();
        engine::extension::CCNetworkSettings::setCAFile("");
        clearClientResetHooks();
        MenuTopScene::setClaimableCountSource(nullptr);
        UserInfo::shared()->setUserName("");
        KeyTable::clear();
        ChromeSceneTest::TearDown();
    }

    // Taps the middle of the button.
    void tapButton(SpriteButton* button)
    {
        ASSERT_NE(button, nullptr);
        finger.tap(button->getX() + 40, button->getY() + 30);
    }
    // The button of the id registered with the layer.
    static SpriteButton* findButton(int layer, int buttonId)
    {
        engine::CCArray* buttons = GameLayer::shared()->getLayer(layer)->getButtons();
        for (unsigned int i = 0; buttons && i < buttons->count(); ++i) {
            auto* button = dynamic_cast<SpriteButton*>(buttons->objectAtIndex(i));
            if (button && button->getButtonId() == buttonId)
                return button;
        }
        return nullptr;
    }
    static std::string nextSceneName(GameScene* scene)
    {
        auto* next = dynamic_cast<BaseScene*>(scene->getNextScene());
        return next ? next->getSceneName() : "";
    }
    static std::string runningName()
    {
        auto* scene = dynamic_cast<BaseScene*>(running());
        return scene ? scene->getSceneName() : "";
    }
    static int layerChildren(int layer) { return static_cast<int>(GameLayer::shared()->getLayer(layer)->getChildrenCount()); }

    // Opens the name field through its button, types into the native box and presses return.
    void typeName(MenuPlayerInfo* scene, const std::string& typed)
    {
        tapButton(findButton(2, MenuPlayerInfo::kNameButtonId));
        frames(2);
        ASSERT_EQ(scene->getState(), 2);
        engine::extension::CCEditBox* box = scene->getField(scene->getNameIndex())->getEditBox();
        box->setText(typed.c_str());
        box->getDelegate()->editBoxReturn(box);
    }
    // Waits for the confirmation and taps its yes or no button.
    void answer(bool yes)
    {
        ConfirmScene* confirm = waitFor<ConfirmScene>();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->getPopupId(), MenuPlayerInfo::kConfirmPopupId);
        frames(6);
        SpriteButton* button = yes ? confirm->getYesButton() : confirm->getNoButton();
        ASSERT_NE(button, nullptr);
        finger.tap(button->getX() + 96, button->getY() + 40);
        ASSERT_GT(framesUntil([] { return dynamic_cast<MenuPlayerInfo*>(running()) != nullptr; }), 0);
        frames(20);  // the settle frames take no touch
    }
    static std::vector<UpdateUserInfoRequest*> queuedUserInfoRequests()
    {
        std::vector<UpdateUserInfoRequest*> found;
        ConnectRequestList* queue = ConnectRequestList::shared();
        for (unsigned int i = 0; i < queue->getCount(); ++i)
            if (auto* r = dynamic_cast<UpdateUserInfoRequest*>(queue->getRequestAt(i)))
                found.push_back(r);
        return found;
    }
};

TEST_F(MenuTopTest, TheLeaderShowsCentredStarsItsStatsAndALimitBurstOnlyWhenItHasOne)
{
    constexpr RGBA kStar{255, 255, 0, 255};
    writeFont("font/unit_num18", "0123456789", spritescreen::kWhite);
    writeSheet("image/ui/unit/unit", 128, 64, kStar,
               {{"unit_raritystar.png", 0, 0, 16, 16},
                {"unit_status_caption.png", 32, 0, 16, 16},
                {"unit_status_label_lv.png", 32, 0, 16, 16}});
    writeSheet("image/ui/unit/unit_charastand", 128, 64, spritescreen::kGreen,
               {{"unit_charastand_rare3_small.png", 0, 0, 64, 32}, {"unit_charastand_common_small.png", 0, 0, 64, 32}});

    // Whether a number of `digits` glyphs (8 design points each) ends at the right edge x and
    // stands on the row y: white just inside both ends, and not just beyond its start.
    auto numberOf = [](int digits, float right, float y) {
        const float left = right - 8.0f * static_cast<float>(digits);
        return isColour(designPixel(right - 2, y), spritescreen::kWhite) &&
               isColour(designPixel(left + 2, y), spritescreen::kWhite) &&
               !isColour(designPixel(left - 4, y), spritescreen::kWhite);
    };
    struct Case {
        int rarity;
        bool limitBurst;
    } cases[] = {{3, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rarity);
        GameLayer::shared()->clearLayers(MenuPlayerInfo::kLayer, MenuPlayerInfo::kCaptionLayer, true);
        MenuPlayerInfo::setLeaderSource([c](PlayerInfoLeader& leader) {
            leader.unitId = 100101;
            leader.name = "Fernwick";
            leader.rarity = c.rarity;
            leader.level = 42;
            leader.hp = 12345;
            leader.atk = 1;
            leader.intelligence = 22;
            leader.mp = 333;
            leader.def = 4444;
            leader.mnd = 55;
            leader.hasLimitBurst = c.limitBurst;
            leader.limitBurstName = "Sparkfall";
            leader.limitBurstLevel = 7;
            return true;
        });
        MenuPlayerInfo* scene = show(MenuPlayerInfo::create());
        ASSERT_TRUE(scene->isInitialized());
        ASSERT_TRUE(scene->hasLeader());
        // Six stat captions; the limit-burst caption only with a limit burst.
        EXPECT_EQ(GameLayer::shared()->getLayer(MenuPlayerInfo::kCaptionLayer)->getChildrenCount(),
                  c.limitBurst ? 7u : 6u);

        visitScene();
        glFinish();
        // The stats right-aligned in their entries (right edge 200, rows 30 apart from 495).
        const int digits[] = {5, 1, 2, 3, 4, 2};
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(numberOf(digits[i], 200, 495 + 30 * i)) << "stat " << i;
        EXPECT_EQ(numberOf(1, 200, 875), c.limitBurst) << "limit-burst level";
        // The level in the stand plate's lower right corner, over the plate.
        EXPECT_TRUE(numberOf(2, 528, 759));
        EXPECT_TRUE(isColour(designPixel(420, 720), spritescreen::kGreen));
        // Three stars of the entry's width centred on its middle (x 160 to 280); none for rarity 0.
        const bool stars = c.rarity == 3;
        EXPECT_EQ(isColour(designPixel(166, 420), kStar), stars);
        EXPECT_EQ(isColour(designPixel(272, 420), kStar), stars);
        EXPECT_FALSE(isColour(designPixel(150, 420), kStar));
        EXPECT_FALSE(isColour(designPixel(290, 420), kStar));
    }
    EXPECT_FLOAT_EQ(MenuPlayerInfo::rarityStarX(200, 40, 3, 0), 160.0f);
    EXPECT_FLOAT_EQ(MenuPlayerInfo::rarityStarX(201, 25, 2, 0), 188.0f) << "the row start is cut to a whole point";
}

} // namespace

TEST_F(MenuTopTest, ButtonsStandAtTheirEntriesAndTheBadgeShowsOnlyWithClaimableGrades)
{
    for (int claimable : {0, 3}) {
        SCOPED_TRACE(claimable);
        MenuTopScene::setClaimableCountSource([claimable] { return claimable; });
        MenuTopScene* menu = show(MenuTopScene::create());
        ASSERT_TRUE(menu->isInitialized());
        frame();
        // Large buttons, the red back-to-title button and a system entry on the list layer.
        EXPECT_TRUE(isColour(designPixel(60, 300), kMenuColour));
        EXPECT_TRUE(isColour(designPixel(600, 300), kMenuColour));
        EXPECT_TRUE(isColour(designPixel(440, 580), kMenuColour));
        EXPECT_TRUE(isColour(designPixel(60, 700), kMenuColour));
        EXPECT_TRUE(isColour(designPixel(320, 260), kBlack)) << "nothing between the rows";
        ASSERT_NE(findButton(4, MenuTopScene::kHelpButton), nullptr);
        EXPECT_EQ(findButton(2, MenuTopScene::kHelpButton), nullptr);
        for (int id : {0, 1, 2, 3, 4})
            EXPECT_NE(findButton(2, id), nullptr) << id;
        // The badge is centred on its entry (350, 620).
        if (claimable == 0) {
            EXPECT_FALSE(menu->hasAchieveBadge());
            EXPECT_TRUE(isColour(designPixel(350, 620), kBlack));
        } else {
            EXPECT_TRUE(menu->hasAchieveBadge());
            EXPECT_TRUE(isColour(designPixel(350, 620), chrometest::kButtonColour));
        }
    }
}

TEST_F(MenuTopTest, BackLeadsHomeAndButtonsChangeToTheirScenes)
{
    struct Case {
        const char* name;
        int buttonId;  // -1: the native back key
        const char* next;
    } cases[] = {
        {"back key", -1, "HomeScene"},
        {"player info", MenuTopScene::kPlayerInfoButton, "MenuPlayerInfo"},
        {"help", MenuTopScene::kHelpButton, "HowToPlay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuTopScene* menu = show(MenuTopScene::create());
        if (c.buttonId < 0)
            menu->cancelAndBack();
        else
            tapButton(findButton(c.buttonId >= 5 ? 4 : 2, c.buttonId));
        EXPECT_EQ(nextSceneName(menu), c.next);
    }
}

TEST_F(MenuTopTest, ConfirmingBackToTitleResetsTheClientBeforeTheTitleStarts)
{
    MenuTopScene* menu = show(MenuTopScene::create());
    UIHeader::shared()->build();
    menu->setupFooter();
    ASSERT_GT(layerChildren(72), 0);
    ASSERT_GT(layerChildren(74), 0);

    // Another popup id changes nothing.
    menu->onConfirmYes(8);
    EXPECT_NE(LayoutCacheList::shared()->getObject("menu_top_playerinfo"), nullptr);
    EXPECT_GT(layerChildren(72), 0);
    EXPECT_EQ(menu->getNextScene(), nullptr);

    struct Seen {
        bool ran = false;
        bool layoutsEmpty = false;
        int header = -1;
        int footer = -1;
        std::string running;
    } seen;
    addClientResetHook(ClientResetStage::kHolders, [&seen] {
        seen.ran = true;
        seen.layoutsEmpty = LayoutCacheList::shared()->getObject("menu_top_playerinfo") == nullptr;
        seen.header = layerChildren(72);
        seen.footer = layerChildren(74);
        seen.running = runningName();
    });
    tapButton(findButton(2, MenuTopScene::kBackToTitleButton));
    ConfirmScene* confirm = waitFor<ConfirmScene>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getPopupId(), MenuTopScene::kBackToTitlePopupId);
    frames(6);
    EXPECT_FALSE(seen.ran) << "nothing is reset before the answer";
    ASSERT_NE(confirm->getYesButton(), nullptr);
    finger.tap(confirm->getYesButton()->getX() + 96, confirm->getYesButton()->getY() + 40);
    EXPECT_GT(framesUntil([] { return runningName() == "TitleScene"; }, 240), 0);
    ASSERT_TRUE(seen.ran);
    EXPECT_TRUE(seen.layoutsEmpty);
    EXPECT_EQ(seen.header, 0);
    EXPECT_EQ(seen.footer, 0);
    EXPECT_NE(seen.running, "TitleScene");
}

TEST_F(MenuTopTest, RenamingTwiceKeepsOneRequestAndNoPutsTheOldNameBack)
{
    MenuPlayerInfo* scene = MenuPlayerInfo::create();
    engine::CCDirector::sharedDirector()->runWithScene(scene);
    // The entry never covers the screen with the connection screen.
    for (int i = 0; i < 30; ++i) {
        frame();
        EXPECT_EQ(dynamic_cast<ConnectScene*>(running()), nullptr);
    }
    ASSERT_TRUE(scene->isInitialized());
    EXPECT_EQ(scene->getField(scene->getNameIndex())->getText(), "Oldname");

    typeName(scene, "Brightwood 7");
    EXPECT_EQ(scene->getEditedName(), "Brightwo") << "eight characters of the name class";
    EXPECT_EQ(scene->getField(scene->getNameIndex())->getText(), "Brightwo");
    answer(true);
    typeName(scene, "Cloudfern");
    answer(true);
    std::vector<UpdateUserInfoRequest*> queued = queuedUserInfoRequests();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->getUserName(), "Cloudfer");
    EXPECT_EQ(UserInfo::shared()->getUserName(), "Oldname") << "the answer renames the player";

    typeName(scene, "Mossvale");
    answer(false);
    EXPECT_TRUE(queuedUserInfoRequests().empty());
    EXPECT_EQ(scene->getPendingRequest(), nullptr);
    EXPECT_EQ(scene->getField(scene->getNameIndex())->getText(), "Oldname");

    // A failed request puts the old name back into the player state.
    UserInfo::shared()->setUserName("Cloudfer");
    scene->onNoticeClosed(-4000);
    EXPECT_EQ(UserInfo::shared()->getUserName(), "Oldname");
}

TEST_F(MenuTopTest, TheConfirmedNameReachesTheGameServerOnTheWayBack)
{
    testsupport::TempDir keyDir;
    ASSERT_TRUE(KeyTable::loadForTesting(
        keyDir.write("keys.tsv", std::string("request ") + kUserInfoRequestId + " " + kUserInfoRequestKey + "\n")));
    server::ServerKeys keys;
    keys.set("request", kUserInfoRequestId, kUserInfoRequestKey);
    // The game server is reached over https only: a loopback one through the test CA.
    const std::string certs = std::string(TEST_CERT_DIR) + "/";
    server::GameServer game{keys, server::TlsFiles{certs + "server.pem", certs + "server.key"}, ""};
    engine::extension::CCNetworkSettings::setCAFile(certs + "ca.pem");
    game.handle(kUserInfoRequestId, [](const server::GameRequest&) { return server::GameAnswer{}; });
    game.host().http().set_keep_alive_max_count(1);
    ASSERT_TRUE(game.start());
    UrlSettings::setGameServerHost("127.0.0.1:" + std::to_string(game.port()));

    MenuPlayerInfo* scene = show(MenuPlayerInfo::create());
    typeName(scene, "Fernhollow");
    answer(true);
    scene->cancelAndBack();
    const bool sent = testsupport::waitUntil([this, &game] {
        frame();
        return !game.exchanges().empty();
    });
    HttpConnector::shared()->cancelAll();
    ASSERT_TRUE(sent);
    const std::vector<server::GameExchange> exchanges = game.exchanges();
    ASSERT_EQ(exchanges.size(), 1u);
    const server::GameRequest& request = exchanges[0].request;
    EXPECT_EQ(request.requestId, kUserInfoRequestId);
    ASSERT_TRUE(request.decrypted);
    const picojson::value& group = request.payload.get("MZzST52W");
    ASSERT_TRUE(group.is<picojson::array>());
    ASSERT_FALSE(group.get<picojson::array>().empty());
    EXPECT_EQ(group.get<picojson::array>()[0].get("9qh17ZUf").to_str(), "Fernholl");
    testsupport::waitUntil([] {
        HttpConnector* connector = HttpConnector::shared();
        connector->update();
        return !connector->isRunning();
    });
    game.stop();
}
