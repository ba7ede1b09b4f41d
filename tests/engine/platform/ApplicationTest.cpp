#include "engine/CCDirector.h"
#include "engine/platform/CCApplication.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/CCDevice.h"
#include "engine/platform/CCDirectorCaller.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PlatformSettings.h"
#include "tests/support/FakeClock.h"
#include "tests/support/GLTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <string>

using namespace engine;

namespace {

// An application whose launch the test decides; it may start the director as the game's
// launch does.
class ScriptedApplication : public CCApplication {
public:
    bool applicationDidFinishLaunching() override
    {
        ++launches;
        if (startDirector) {
            CCDirector::sharedDirector()->setAnimationInterval(1.0 / 60);
            CCDirector::sharedDirector()->startAnimation();
        }
        return launchSucceeds;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    bool launchSucceeds = true;
    bool startDirector = false;
    int launches = 0;
};

class ApplicationTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        PlatformSettings::reset();
        CCDirector::sharedDirector()->setClock(&clock);
    }
    void TearDown() override
    {
        CCDirectorCaller::destroy();
        CCDirector::sharedDirector()->purgeDirector();
        GLTest::TearDown();
    }

    unsigned framesAfterSteps(int refreshes)
    {
        const unsigned before = CCDirector::sharedDirector()->getTotalFrames();
        FramePacer::shared()->step(refreshes);
        return CCDirector::sharedDirector()->getTotalFrames() - before;
    }

    testsupport::FakeClock clock;
};

} // namespace

TEST_F(ApplicationTest, AnimationIntervalBecomesRefreshesPerFrameNeverBelowOne)
{
    struct Case {
        double seconds;
        int interval;
    } cases[] = {
        {1.0 / 60, 1}, {1.0 / 30, 2}, {0.25, 15},
        // Truncation would give 0, which no display can run at: one refresh it is.
        {0.01, 1}, {0.0, 1}, {-1.0, 1},
    };
    CCDirectorCaller* caller = CCDirectorCaller::sharedDirectorCaller();
    for (const Case& c : cases) {
        caller->setAnimationInterval(c.seconds);
        EXPECT_EQ(caller->interval(), c.interval) << c.seconds;
        ASSERT_NE(caller->displayLink(), nullptr);
        EXPECT_EQ(caller->displayLink()->frameInterval(), c.interval) << c.seconds;
    }
    // Each change replaced the link instead of adding one.
    EXPECT_EQ(FramePacer::shared()->linkCount(), 1);
}

TEST_F(ApplicationTest, TheDisplayLinkDrivesTheDirectorAtItsInterval)
{
    ScriptedApplication app;
    app.startDirector = true;
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.launches, 1);
    EXPECT_EQ(FramePacer::shared()->linkCount(), 1);

    EXPECT_EQ(framesAfterSteps(6), 6u);

    // Paused, the director draws every fifteenth refresh.
    CCDirector::sharedDirector()->pause();
    EXPECT_EQ(framesAfterSteps(30), 2u);
    CCDirector::sharedDirector()->resume();
    EXPECT_EQ(framesAfterSteps(3), 3u);

    // Stopped, the link still fires but the director draws nothing.
    CCDirector::sharedDirector()->stopAnimation();
    EXPECT_EQ(framesAfterSteps(5), 0u);
}

TEST_F(ApplicationTest, DestroyingTheCallerStopsItsDisplayLink)
{
    ScriptedApplication app;
    app.startDirector = true;
    app.run();
    ASSERT_EQ(framesAfterSteps(2), 2u);

    CCDirectorCaller::destroy();
    EXPECT_EQ(FramePacer::shared()->linkCount(), 0);
    EXPECT_EQ(framesAfterSteps(10), 0u);
}

TEST_F(ApplicationTest, AFailedLaunchStartsNoMainLoop)
{
    ScriptedApplication app;
    app.launchSucceeds = false;
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(FramePacer::shared()->linkCount(), 0);
    EXPECT_EQ(framesAfterSteps(3), 0u);
}

TEST_F(ApplicationTest, AFailedLaunchKeepsOnlyTheLinkItsOwnSetUpMade)
{
    ScriptedApplication app;
    app.launchSucceeds = false;
    app.startDirector = true;
    app.run();
    EXPECT_EQ(FramePacer::shared()->linkCount(), 1);
}

TEST(Application, LanguageComesFromTheLanguageCodeOnly)
{
    struct Case {
        const char* identifier;
        ccLanguageType language;
    } cases[] = {
        {"pt-PT", kLanguagePortuguese}, {"pt-BR", kLanguagePortuguese}, {"ar-SA", kLanguageArabic},
        {"zh-Hant", kLanguageChinese},  {"en-GB", kLanguageEnglish},    {"ja", kLanguageJapanese},
        {"ko_KR", kLanguageKorean},     {"sv", kLanguageEnglish},       {"", kLanguageEnglish},
    };
    PlatformSettings::reset();
    ScriptedApplication app;
    for (const Case& c : cases) {
        PlatformSettings::setPreferredLanguage(c.identifier);
        EXPECT_EQ(app.getCurrentLanguage(), c.language) << c.identifier;
    }
}

TEST(Application, TargetPlatformFollowsTheDeviceIdiom)
{
    PlatformSettings::reset();
    ScriptedApplication app;
    EXPECT_EQ(app.getTargetPlatform(), kTargetIphone);
    PlatformSettings::setDeviceIdiom(PlatformSettings::kIdiomPad);
    EXPECT_EQ(app.getTargetPlatform(), kTargetIpad);
    EXPECT_EQ(CCApplication::sharedApplication(), &app);
}

TEST(ApplicationDeathTest, ASecondApplicationOrNoneAtAllIsAProgrammingError)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(CCApplication::sharedApplication(), "sm_pSharedApplication.*function sharedApplication");
    ScriptedApplication first;
    EXPECT_DEATH(ScriptedApplication second, "! sm_pSharedApplication.*function CCApplication");
}

TEST(Device, DotsPerInchAreTheScreenScaleTimesTheDeviceBase)
{
    PlatformSettings::reset();
    PlatformSettings::setScreenScale(2.0f);
    PlatformSettings::setDeviceIdiom(PlatformSettings::kIdiomPad);
    EXPECT_EQ(CCDevice::getDPI(), 264);
    // Computed once for the process.
    PlatformSettings::setDeviceIdiom(PlatformSettings::kIdiomPhone);
    EXPECT_EQ(CCDevice::getDPI(), 264);
}

TEST(DeviceDeathTest, EveryDeviceFamilyHasItsBase)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        bool answersIdiom;
        int idiom;
        bool answersScale;
        float scale;
        int dpi;
    } cases[] = {
        {"phone", true, PlatformSettings::kIdiomPhone, true, 3.0f, 489},
        {"tablet", true, PlatformSettings::kIdiomPad, true, 1.0f, 132},
        {"another family", true, 3, true, 2.0f, 320},
        {"an unspecified idiom", true, -1, true, 1.0f, 160},
        {"no idiom answer", false, PlatformSettings::kIdiomPad, true, 2.0f, 326},
        {"no scale answer", true, PlatformSettings::kIdiomPad, false, 2.0f, 132},
    };
    // The value is cached for the process, so each device is asked in a process of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                PlatformSettings::reset();
                PlatformSettings::setDeviceAnswersIdiom(c.answersIdiom);
                PlatformSettings::setDeviceIdiom(c.idiom);
                PlatformSettings::setScreenAnswersScale(c.answersScale);
                PlatformSettings::setScreenScale(c.scale);
                std::exit(CCDevice::getDPI() == c.dpi ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
    PlatformSettings::reset();
    PlatformSettings::setDeviceAnswersIdiom(false);
    PlatformSettings::setDeviceIdiom(PlatformSettings::kIdiomPad);
    ScriptedApplication app;
    EXPECT_EQ(app.getTargetPlatform(), kTargetIphone);
}

TEST(FramePacer, LinksFireEveryIntervalFromWhenTheyWereAddedAndNotAfterInvalidation)
{
    FramePacer pacer;
    int a = 0, b = 0;
    DisplayLink* every = pacer.addDisplayLink([&] { ++a; }, 1);
    pacer.step(1);
    DisplayLink* third = pacer.addDisplayLink([&] { ++b; }, 3);
    pacer.step(6);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 2);

    // A link that invalidates another during a refresh: the other does not fire again.
    every->setFrameInterval(1);
    pacer.addDisplayLink([&] {
        if (third)
            third->invalidate();
        third = nullptr;  // the pacer forgets an invalidated link
    }, 1);
    pacer.step(3);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(pacer.linkCount(), 2);
    every->invalidate();
    pacer.step(1);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(pacer.refreshCount(), 11u);
}

TEST(EngineLog, PrefixesEveryLineAndCutsLongMessages)
{
    testing::internal::CaptureStdout();
    logMessage("surface %dx%d", 640, 960);
    logMessage("%s", std::string(20000, 'x').c_str());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.substr(0, 30), "Engine: surface 640x960\nEngine");
    const size_t secondLine = out.find('\n') + 1;
    EXPECT_EQ(out.size() - secondLine, std::string("Engine: ").size() + 16383 + 1);
}
