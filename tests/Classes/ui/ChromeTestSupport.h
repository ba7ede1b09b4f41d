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

#include "app/ChromeResourceSet.h"

#include "Classes/app/EdgeAnimeList.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/InterfaceLayer.h"
#include "Classes/app/NetworkStatus.h"
#include "Classes/data/DefineMst.h"
#include "Classes/data/UserLevelMstList.h"
#include "Classes/data/files/TextureLoader.h"
#include "Classes/data/mst/TickerDefineMessageMstList.h"
#include "Classes/data/text/MessageState.h"
#include "Classes/data/text/TextManager.h"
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

using testsupport::RGBA;

constexpr RGBA kWindowColour{0, 0, 255, 255};
constexpr RGBA kButtonColour{0, 255, 0, 255};
constexpr RGBA kRedButtonColour{255, 0, 0, 255};
constexpr RGBA kHeaderColour{255, 0, 255, 255};
constexpr RGBA kFooterColour{0, 255, 255, 255};
constexpr RGBA kBarColour{255, 255, 0, 255};
constexpr ChromeResourceSet::Colour chromeColour(RGBA c) { return {c.r, c.g, c.b, c.a}; }
constexpr ChromeResourceSet::Palette kChromePalette{chromeColour(kWindowColour), chromeColour(kButtonColour),
                                                    chromeColour(kHeaderColour), chromeColour(kFooterColour),
                                                    chromeColour(kBarColour),    chromeColour(spritescreen::kWhite)};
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
        ::platform::BatteryMonitor::reset();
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
    // How many log lines so far hold the text.
    int logLinesWith(const std::string& text) const
    {
        int count = 0;
        for (const std::string& line : logLines)
            count += line.find(text) != std::string::npos;
        return count;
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
        runScene(scene);
        frames(20);  // entry, fade-in and settle
        return scene;
    }
    // A scene that builds the header (from its layout), the footer and the ticker.
    static OpenerScene* mainScreen()
    {
        OpenerScene* scene = new OpenerScene();
        scene->build = [](OpenerScene* s) {
            s->loadLayout("layout/header/layout_header");
            UIHeader::shared()->build();
            s->setupFooter();
            s->showFooterTicker();
        };
        return scene;
    }
    // Runs the scene (replacing the running one) through its entry and fade-in.
    template <class T>
    T* show(T* scene)
    {
        runScene(scene);
        frames(30);
        return scene;
    }
    static void runScene(engine::CCScene* scene)
    {
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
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
    // Whether a near-white (text) pixel lies in the design rectangle, sampled every 2 points.
    static bool hasTextPixel(float x, float y, float width, float height)
    {
        for (float py = y; py < y + height; py += 2)
            for (float px = x; px < x + width; px += 2) {
                const RGBA p = designPixel(px, py);
                if (p.r > 150 && p.g > 150 && p.b > 150)
                    return true;
            }
        return false;
    }

    // The chrome's resource set (the client's screenshot tour writes the same set), in the test
    // colours, into the test's archive; sheets have their frames registered as they are written.
    ChromeResourceSet chromeSet() { return ChromeResourceSet(m_chromeSink, kChromePalette); }
    void writeCommonSheet() { chromeSet().writeCommonSheet(); }
    void writeWindowImages() { chromeSet().writeWindowImages(); }
    void writeNumberFonts() { chromeSet().writeNumberFonts(); }
    void writeLayoutTable(const std::string& base, const std::string& rows) { chromeSet().writeLayoutTable(base, rows); }
    void writePopupResources()
    {
        writeCommonSheet();
        writeWindowImages();
    }
    void writeHeaderResources() { chromeSet().writeHeaderResources(); }
    void writeFooterResources() { chromeSet().writeFooterResources(); }
    void writeSystemBarResources() { chromeSet().writeSystemBarResources(); }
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

private:
    // Puts the set's files through the sprite screen's writers.
    class ChromeSink : public ChromeResourceSet::Sink {
    public:
        explicit ChromeSink(ChromeSceneTest& test) : m_test(test) {}
        void putImage(const std::string& name, int width, int height, ChromeResourceSet::Colour colour) override
        {
            m_test.writeImage(name, width, height, RGBA{colour.r, colour.g, colour.b, colour.a});
        }
        void putText(const std::string& name, const std::string& body) override { m_test.writeText(name, body); }
        void sheetWritten(const std::string& base) override
        {
            FileManager::shared()->addSpriteFrames(base + ".plist", base + ".png");
        }

    private:
        ChromeSceneTest& m_test;
    };
    ChromeSink m_chromeSink{*this};
};

} // namespace chrometest
