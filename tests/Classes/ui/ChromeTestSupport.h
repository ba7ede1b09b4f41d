#pragma once
// The screen of the popup, step-scene and chrome tests: the sprite screen (resources in a
// test archive, 320 x 480 pixels) showing the 640 x 960 design space at half scale, scenes
// driven by the director at 1/60 s a frame on a fake clock, the test font aliases, and the
// sheets, window images, bitmap fonts and layout tables of the common chrome written as
// solid colours so that pixels tell the parts apart. Every process-wide record the chrome
// touches is emptied around each test.

#include "tests/Classes/ui/SpriteScreenTest.h"
#include "tests/Classes/ui/labels/LabelTestSupport.h"
#include "tests/support/FakeClock.h"

#include "Classes/app/EdgeAnimeList.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/InterfaceLayer.h"
#include "Classes/app/MessageState.h"
#include "Classes/app/NetworkStatus.h"
#include "Classes/app/TextManager.h"
#include "Classes/data/DefineMst.h"
#include "Classes/data/UserLevelMstList.h"
#include "Classes/data/files/TextureLoader.h"
#include "Classes/data/mst/TickerDefineMessageMstList.h"
#include "Classes/net/UserDiamondInfo.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/net/requests/ConnectRequestList.h"
#include "Classes/ui/FooterTicker.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/SystemBar.h"
#include "Classes/ui/UIFooter.h"
#include "Classes/ui/UIHeader.h"
#include "platform/battery/BatteryMonitor.h"

#include "engine/CCString.h"
#include "engine/shaders/CCShaderCache.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace chrometest {

using spritescreen::SheetFrame;
using testsupport::RGBA;

constexpr RGBA kWindowColour{0, 0, 255, 255};
constexpr RGBA kButtonColour{0, 255, 0, 255};
constexpr RGBA kRedButtonColour{255, 0, 0, 255};
constexpr RGBA kHeaderColour{255, 0, 255, 255};
constexpr RGBA kFooterColour{0, 255, 255, 255};
constexpr RGBA kBarColour{255, 255, 0, 255};
constexpr float kDesignWidth = 640.0f;
constexpr float kDesignHeight = 960.0f;

// A game scene that records the answers it is given.
class OpenerScene : public GameScene {
public:
    void initialize() override
    {
        if (build)
            build(this);
    }
    void updateEvent() override {}
    void onConfirmYes(int popupId) override { answers.push_back("yes " + std::to_string(popupId)); }
    void onConfirmNo(int popupId) override { answers.push_back("no " + std::to_string(popupId)); }
    void onNoticeClosed(int popupId) override { answers.push_back("closed " + std::to_string(popupId)); }
    void onLeaveMenu() override { answers.push_back("leave"); }
    std::string getSceneName() const override { return name; }

    std::string name = "Opener";
    std::vector<std::string> answers;
    std::function<void(OpenerScene*)> build;
};

class ChromeSceneTest : public spritescreen::SpriteScreenTest {
protected:
    void SetUp() override
    {
        labeltest::useTestFontAliases();
        // Programs a test built on a GL context of its own are gone with that context.
        engine::CCShaderCache::purgeSharedShaderCache();
        SpriteScreenTest::SetUp();
        engine::CCEGLView::sharedEGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                                    engine::kResolutionExactFit);
        engine::CCDirector::sharedDirector()->setClock(&clock);
        resetRecords();
    }
    void TearDown() override
    {
        resetRecords();
        EdgeAnimeList::shared()->removeAll();
        engine::CCDirector::sharedDirector()->setClock(nullptr);
        engine::CCDirector::sharedDirector()->setConnectionErrorShown(false);
        SpriteScreenTest::TearDown();
        TextureLoader::purgeShared();
    }

    static void resetRecords()
    {
        UIHeader::purgeShared();
        UIFooter::purgeShared();
        UIFooter::setSources({});
        FooterTicker::purgeShared();
        FooterTicker::setSources({});
        SystemBar::purgeShared();
        LayoutCacheList::purgeShared();
        MessageState::shared()->clear();
        MessageState::shared()->setCode(0);
        MessageState::shared()->setKind(0);
        MessageState::shared()->setSubKind(0);
        ConnectRequestList::shared()->clear();
        TickerDefineMessageMstList::shared()->removeAllObjects();
        DefineMst::shared()->removeAllObjects();
        UserLevelMstList::shared()->clear();
        UserTeamInfo::shared()->reset();
        UserDiamondInfo::shared()->setStoneCount1(0);
        UserDiamondInfo::shared()->setStoneCount2(0);
        UserState::shared()->setTownEntered(false);
        UserInfo::shared()->setTutorialFinished(true);
        NetworkStatus::set(0);
        platform::BatteryMonitor::reset();
        GameScene::setStorageLookup({});
        GameScene::setTownExitHook(nullptr);
        GameScene::resetCommonBackgroundId();
        TextManager::shared()->clearAll();
        UserState::shared()->setScreenKind(-1);
    }

    // One director frame of 1/60 s.
    void frame()
    {
        clock.advance(1.0 / 60.0);
        engine::CCDirector::sharedDirector()->drawScene();
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            frame();
    }
    // Frames until `done` holds (at most `limit`); answers how many ran, or -1.
    int framesUntil(const std::function<bool()>& done, int limit = 120)
    {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (done())
                return i;
        }
        return -1;
    }
    static engine::CCScene* running() { return engine::CCDirector::sharedDirector()->getRunningScene(); }

    OpenerScene* start(OpenerScene* scene = nullptr)
    {
        if (!scene)
            scene = new OpenerScene();
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        frames(20);  // entry, fade-in and settle
        return scene;
    }
    // Runs the scene (replacing the running one) through its entry and fade-in.
    template <class T>
    T* show(T* scene)
    {
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        frames(30);
        return scene;
    }
    // Frames until the scene of class T runs; null when it never does.
    template <class T>
    T* waitFor(int limit = 120)
    {
        T* found = nullptr;
        framesUntil([&found] { return (found = dynamic_cast<T*>(running())) != nullptr; }, limit);
        return found;
    }

    // The pixel at a design point (the design space shows at half scale).
    static RGBA designPixel(float x, float y) { return pixel(static_cast<int>(x / 2), static_cast<int>(y / 2)); }

    // The common sheet: buttons and their labels, badges and the currency icons.
    void writeCommonSheet()
    {
        writeSheet("image/ui/common/common", 256, 128, kButtonColour,
                   {{"button_middle_long1.png", 0, 0, 192, 80},
                    {"button_middle_long2.png", 0, 0, 192, 80},
                    {"button_middle_long_red1.png", 0, 0, 192, 80},
                    {"button_middle_long_red2.png", 0, 0, 192, 80},
                    {"middlebutton_label_yes.png", 200, 0, 40, 20},
                    {"middlebutton_label_no.png", 200, 0, 40, 20},
                    {"middlebutton_label_increase.png", 200, 0, 40, 20},
                    {"middlebutton_label_unit.png", 200, 0, 40, 20},
                    {"middlebutton_label_item.png", 200, 0, 40, 20},
                    {"badge.png", 200, 30, 24, 24},
                    {"badge_new.png", 200, 60, 24, 24},
                    {"icon_coin.png", 200, 90, 20, 20},
                    {"icon_dia.png", 230, 90, 20, 20}});
    }
    // The nine window images: 16-point corners, lines and base all of the window colour.
    void writeWindowImages()
    {
        for (const char* part : {"corner_lt", "corner_rt", "corner_lb", "corner_rb"})
            writeImage(std::string("image/ui/window/window_") + part + ".png", 16, 16, kWindowColour);
        for (const char* part : {"line_left", "line_right"})
            writeImage(std::string("image/ui/window/window_") + part + ".png", 16, 4, kWindowColour);
        for (const char* part : {"line_top", "line_bottom"})
            writeImage(std::string("image/ui/window/window_") + part + ".png", 4, 16, kWindowColour);
        writeImage("image/ui/window/window_base.png", 4, 4, kWindowColour);
    }
    // The bitmap number fonts of the chrome.
    void writeNumberFonts()
    {
        for (const char* font : {"font/common_num14_outline", "font/common_num20", "font/common_num32",
                                 "font/sys_num20", "font/common_num18"})
            writeFont(font, "0123456789/:", spritescreen::kWhite);
    }
    void writeLayoutTable(const std::string& base, const std::string& rows)
    {
        writeText(base + "_640x960.csv", rows);
        writeText(base + "_640x1136.csv", rows);
    }
    void writePopupResources()
    {
        writeCommonSheet();
        writeWindowImages();
    }
    void writeHeaderResources()
    {
        writeSheet("image/ui/header/header", 640, 160, kHeaderColour,
                   {{"mypage_header_.png", 0, 0, 640, 150},
                    {"mypage_stamina_bar.png", 0, 0, 100, 10},
                    {"mypage_stamina_gauge.png", 0, 0, 104, 14},
                    {"mypage_stamina_full.png", 0, 0, 30, 10},
                    {"mypage_stamina_info.png", 0, 0, 30, 10},
                    {"mypage_exp_bar.png", 0, 0, 100, 10},
                    {"mypage_exp_gauge.png", 0, 0, 104, 14},
                    {"mypage_rankup_info.png", 0, 0, 30, 10}});
        writeLayoutTable("layout/header/layout_header",
                         "0,0,640,150,0,header_bg\n"
                         "20,20,200,30,24,header_user_name\n"
                         "600,30,100,30,15,header_dia_num\n"
                         "600,70,100,30,15,header_coin_num\n"
                         "420,20,20,20,0,header_coin_icon\n"
                         "420,60,20,20,0,header_dia_icon\n"
                         "100,100,100,10,0,header_stamina_bar\n"
                         "98,98,104,14,0,header_stamina_gauge\n"
                         "160,80,60,16,11,header_stamina_num_now\n"
                         "160,80,60,16,11,header_stamina_num\n"
                         "220,100,30,10,0,header_stamina_info,mypage_stamina_info.png\n"
                         "220,80,60,16,11,header_stamina_time\n"
                         "300,100,100,10,0,header_exp_bar\n"
                         "298,98,104,14,0,header_exp_gauge\n"
                         "340,60,30,30,19,header_lv_num\n"
                         "380,60,30,10,0,header_lv_info\n"
                         "300,120,80,16,11,header_exp_num\n");
    }
    void writeFooterResources()
    {
        std::vector<SheetFrame> frames = {{"mypage_under_bg.png", 0, 0, 640, 110},
                                          {"mypage_under_ticker.png", 0, 0, 640, 40},
                                          {"mypage_under_ticker_news.png", 0, 0, 40, 20}};
        for (const char* name : {"home", "unit", "item", "shop", "gacha", "friend"}) {
            frames.push_back({std::string("mypage_btn_") + name + "1.png", 0, 0, 100, 100});
            frames.push_back({std::string("mypage_btn_") + name + "2.png", 0, 0, 100, 100});
        }
        writeSheet("image/ui/footer/footer", 640, 110, kFooterColour, frames);
        writeSheet("image/ui/friendlv/friendlv", 64, 64, kFooterColour, {{"conductor_balloon.png", 0, 0, 60, 40}});
        writeLayoutTable("layout/footer/layout_footer",
                         "0,850,640,110,0,footer_bg\n"
                         "5,855,100,100,0,footer_home\n"
                         "110,855,100,100,0,footer_unit\n"
                         "215,855,100,100,0,footer_item\n"
                         "320,855,100,100,0,footer_shop\n"
                         "425,855,100,100,0,footer_gacha\n"
                         "530,855,100,100,0,footer_friend\n"
                         "425,780,60,40,0,footer_gacha_conductor_balloon,conductor_balloon.png\n"
                         "430,785,50,30,20,footer_gacha_conductor_text\n");
    }
    void writeSystemBarResources()
    {
        writeSheet("image/ui/systembar/systembar", 64, 64, kBarColour,
                   {{"sys_barbg.png", 0, 0, 8, 8},
                    {"sys_battery_gauge.png", 0, 0, 40, 20},
                    {"sys_battery_frame.png", 0, 0, 50, 24},
                    {"sys_charge.png", 0, 0, 10, 20},
                    {"sys_signal_3.png", 0, 30, 30, 20},
                    {"sys_wifi_3.png", 30, 30, 30, 20},
                    {"sys_nosignal.png", 0, 44, 30, 20}});
    }
    static void setDefine(const std::string& name, const std::string& value)
    {
        DefineMst::shared()->setObject(engine::CCString::create(value), name);
    }
    static void setTickerMessages(const std::vector<std::string>& messages)
    {
        for (size_t i = 0; i < messages.size(); ++i)
            TickerDefineMessageMstList::shared()->setObject(engine::CCString::create(messages[i]),
                                                            std::to_string(i + 1));
    }

    // Writes the framebuffer (320 x 480) as a PNG under the build folder's "screenshots".
    static bool writeScreenshot(const std::string& name)
    {
        const int w = static_cast<int>(layertest::kScreenWidth);
        const int h = static_cast<int>(layertest::kScreenHeight);
        std::vector<unsigned char> bottomUp(static_cast<size_t>(w) * h * 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        std::vector<unsigned char> rows(bottomUp.size());
        for (int y = 0; y < h; ++y)
            std::copy_n(bottomUp.begin() + static_cast<long>(y) * w * 4, w * 4,
                        rows.begin() + static_cast<long>(h - 1 - y) * w * 4);
        engine::ImageToWrite image;
        image.pixels = rows.data();
        image.width = static_cast<uint32_t>(w);
        image.height = static_cast<uint32_t>(h);
        std::filesystem::create_directories("screenshots");
        return engine::writePNGFile(("screenshots/" + name + ".png").c_str(), image, false);
    }

    testsupport::FakeClock clock;
};

} // namespace chrometest
