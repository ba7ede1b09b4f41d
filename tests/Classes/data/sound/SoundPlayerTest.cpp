#include "tests/Classes/data/sound/SoundFixture.h"

#include "Classes/ui/LayerUtils.h"

#include <gtest/gtest.h>

namespace {

class SoundPlayerTest : public SoundFixture {};

TEST_F(SoundPlayerTest, InitializeSetsUpOnceWithTheSavedVolumes)
{
    UserConfigInfo::shared()->setOption1(7);
    UserConfigInfo::shared()->setOption2(0);
    VemraSoundPlayer* player = readyPlayer();
    EXPECT_EQ(player->getLibraryState(), VemraSoundPlayer::kStateSetUp);
    EXPECT_EQ(criatom::testControl().voicePools(), 2);
    ASSERT_EQ(criatom::testControl().acfRegistrations().size(), 1u);
    EXPECT_NE(criatom::testControl().acfRegistrations()[0].find("adx/Vemra_sound.acf"), std::string::npos);
    EXPECT_FLOAT_EQ(player->getBgmChannel()->getVolume(), 0.7f);
    EXPECT_FLOAT_EQ(player->getEffectChannel()->getVolume(), 0.0f);
    EXPECT_FLOAT_EQ(player->getSecondChannel()->getVolume(), 0.0f);

    AdxPlayer* bgm = player->getBgmChannel();
    player->initialize();
    EXPECT_EQ(player->getBgmChannel(), bgm);
    EXPECT_EQ(criatom::testControl().voicePools(), 2);
    EXPECT_EQ(criatom::testControl().sessionActivations(), 1);

    UserConfigInfo::shared()->setOption2(10);
    player->applyEffectVolume();
    EXPECT_FLOAT_EQ(player->getEffectChannel()->getVolume(), 1.0f);
    EXPECT_FLOAT_EQ(player->getSecondChannel()->getVolume(), 1.0f);
    player->playSe(0);
    EXPECT_FLOAT_EQ(heard("tutsys0.wav"), 1.0f);
}

TEST_F(SoundPlayerTest, AFailedKitLeavesStateThreeAndPlaysNothing)
{
    criatom::testControl().failInitialize(true);
    VemraSoundPlayer* player = readyPlayer();
    EXPECT_EQ(player->getLibraryState(), VemraSoundPlayer::kStateFailed);
    EXPECT_FALSE(player->isReady());
    EXPECT_EQ(player->getBgmChannel(), nullptr);
    EXPECT_EQ(player->playSe(0), criatom::kInvalidPlaybackId);
    EXPECT_EQ(player->playBgm("field.acb"), criatom::kInvalidPlaybackId);
    EXPECT_TRUE(sink.starts().empty());

    criatom::testControl().failInitialize(false);
    player->initialize();
    EXPECT_EQ(player->getLibraryState(), VemraSoundPlayer::kStateSetUp);
}

TEST_F(SoundPlayerTest, ThePlayingTrackDoesNotRestartAndStoppingKeepsItForResume)
{
    VemraSoundPlayer* player = readyPlayer();
    EXPECT_NE(player->playBgm("field.acb"), criatom::kInvalidPlaybackId);
    EXPECT_EQ(player->playBgm("field.acb"), criatom::kInvalidPlaybackId);
    EXPECT_EQ(startsOf("field0.wav"), 1);
    EXPECT_EQ(player->getLastBgmName(), "field.acb");

    player->playBgm("town.acb");
    EXPECT_LT(heard("field0.wav"), 0.0f);
    EXPECT_EQ(player->getPreviousBgmPath(), res.file("sound/bgm/field.acb"));
    player->stopBgm(false);
    EXPECT_TRUE(player->getLastBgmName().empty());
    EXPECT_LT(heard("town0.wav"), 0.0f);
    player->resumePreviousBgm();
    EXPECT_FLOAT_EQ(heard("town0.wav"), 1.0f);
}

TEST_F(SoundPlayerTest, ANewTrackAfterAFadeOutStartsAtFullLevel)
{
    VemraSoundPlayer* player = readyPlayer();
    player->playBgm("field.acb");
    player->fadeOutBgm(1000);
    criatom::executeMain(500);
    EXPECT_NEAR(heard("field0.wav"), 0.5f, 1e-4);
    criatom::executeMain(500);
    EXPECT_FLOAT_EQ(heard("field0.wav"), 0.0f);
    EXPECT_TRUE(player->isBgmFadedOut());

    player->playBgm("town.acb");
    EXPECT_FALSE(player->isBgmFadedOut());
    EXPECT_FLOAT_EQ(heard("town0.wav"), 1.0f);

    player->fadeInBgm(400);
    EXPECT_FLOAT_EQ(heard("town0.wav"), 0.0f);
    criatom::executeMain(100);
    EXPECT_NEAR(heard("town0.wav"), 0.25f, 1e-4);
}

TEST_F(SoundPlayerTest, FadeTimesBeyondSixteenBitsAreClampedNotWrapped)
{
    VemraSoundPlayer* player = readyPlayer();
    player->playBgm("field.acb");
    // 100000 ms wrapped to 16 bits would be a 34464 ms fade, silent by 40000 ms.
    player->fadeOutBgm(100000);
    criatom::executeMain(40000);
    EXPECT_NEAR(heard("field0.wav"), 1.0f - 40000.0f / 65535.0f, 1e-3);
    criatom::executeMain(25535);
    EXPECT_FLOAT_EQ(heard("field0.wav"), 0.0f);
    EXPECT_EQ(clampSoundMilliseconds(-5), 0);
}

TEST_F(SoundPlayerTest, ADownloadedTrackIsPreferredAndNamedWithoutItsVersion)
{
    soundResource(31, "battle.acb", "sound", 12);
    const std::string file = downloaded("common_lang/sound/bgm/ios/Ver12_battle.acb", sheet("dlbattle", {0}));
    inApp("sound/bgm/battle.acb", sheet("appbattle", {0}));
    VemraSoundPlayer* player = readyPlayer();
    player->playBgm("battle.acb");
    EXPECT_EQ(player->getCurrentBgmPath(), file);
    EXPECT_EQ(player->getLastBgmName(), "battle.acb");
    EXPECT_EQ(startsOf("dlbattle0.wav"), 1);
    EXPECT_EQ(startsOf("appbattle0.wav"), 0);

    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"/any/where/Ver12_battle.acb", "battle.acb"},
        {"Ver3_two_parts.acb", "two_parts.acb"},
        {"sound/bgm/plain_name.acb", "plain_name.acb"},
        {"noslash.acb", "noslash.acb"},
    };
    for (const Case& c : cases) EXPECT_EQ(bgmNameFromPath(c.path), c.name) << c.path;
}

TEST_F(SoundPlayerTest, AMissingTrackPlaysNothingButIsRemembered)
{
    VemraSoundPlayer* player = readyPlayer();
    EXPECT_EQ(player->playBgm("nowhere.acb"), criatom::kInvalidPlaybackId);
    EXPECT_EQ(player->getCurrentBgmPath(), getFullPath("sound/bgm/nowhere.acb"));
    EXPECT_EQ(player->playBgm("nowhere.acb"), criatom::kInvalidPlaybackId);
    EXPECT_TRUE(sink.starts().empty());
}

TEST_F(SoundPlayerTest, CancelFromTheBuiltinSheetNeedsNoDownload)
{
    VemraSoundPlayer* player = readyPlayer();
    EXPECT_NE(player->playCancelSe(false), criatom::kInvalidPlaybackId);
    EXPECT_EQ(startsOf("builtin1.wav"), 1);
    EXPECT_FALSE(player->usesInAppSheets());
    player->playDecideSe(false);
    EXPECT_EQ(startsOf("builtin0.wav"), 1);
}

TEST_F(SoundPlayerTest, TheSystemSheetFallsBackToTheTutorialBankUntilTheDownloadIsReleased)
{
    VemraSoundPlayer* player = readyPlayer();
    player->playCancelSe(true);
    EXPECT_EQ(startsOf("tutsys1.wav"), 1);
    EXPECT_TRUE(player->usesInAppSheets());
    player->playDeniedSe();
    EXPECT_EQ(startsOf("tutsys3.wav"), 1);

    soundResource(40, "System.acb", "se", 5);
    downloaded("common_lang/sound/se/ios/Ver5_System.acb", sheet("dlsys", {0, 1, 3}));
    player->playSe(1);
    EXPECT_EQ(startsOf("tutsys1.wav"), 2) << "the held sheet stays until it is released";
    player->releaseInAppSheets();
    EXPECT_FALSE(player->usesInAppSheets());
    player->playSe(1);
    EXPECT_EQ(startsOf("dlsys1.wav"), 1);
    EXPECT_TRUE(player->hasSystemCue(3));
    EXPECT_FALSE(player->hasSystemCue(2));
}

TEST_F(SoundPlayerTest, WithoutAnyBankTheEffectGetterRetriesLater)
{
    VemraSoundPlayer* player = VemraSoundPlayer::shared();
    player->initialize();
    EXPECT_EQ(player->getSystemCueSheet(), 0u);
    EXPECT_EQ(player->playSe(0), criatom::kInvalidPlaybackId);
    inApp("sound/se/System_tutorial.acb", sheet("late", {0}));
    player->playSe(0);
    EXPECT_EQ(startsOf("late0.wav"), 1);
}

TEST_F(SoundPlayerTest, AnEffectBringsTheFadedSecondChannelBackAtOnce)
{
    UserConfigInfo::shared()->setOption2(10);
    VemraSoundPlayer* player = readyPlayer();
    player->playSystemCueB(2);
    player->fadeOutSecondChannel(100);
    criatom::executeMain(100);
    EXPECT_FLOAT_EQ(heard("tutsys2.wav"), 0.0f);
    player->playSeCueById(7);
    EXPECT_FALSE(player->isSecondChannelFadedOut());
    EXPECT_FLOAT_EQ(heard("tutsys2.wav"), 1.0f);
    EXPECT_FLOAT_EQ(heard("tutse7.wav"), 1.0f);

    player->stopSecondChannel();
    EXPECT_LT(heard("tutsys2.wav"), 0.0f);
    EXPECT_FLOAT_EQ(heard("tutse7.wav"), 1.0f);
}

TEST_F(SoundPlayerTest, ChannelsPauseResumeAndStopOneSound)
{
    VemraSoundPlayer* player = readyPlayer();
    const criatom::PlaybackId a = player->playSe(0);
    const criatom::PlaybackId b = player->playSe(2);
    player->getEffectChannel()->pause();
    EXPECT_TRUE(sink.sounds().at(a).paused);
    player->getEffectChannel()->resume();
    EXPECT_FALSE(sink.sounds().at(a).paused);
    AdxPlayer::stopPlayback(a);
    EXPECT_EQ(sink.sounds().count(a), 0u);
    EXPECT_EQ(sink.sounds().count(b), 1u);

    AdxPlayer* extra = player->createExtraChannel(4);
    EXPECT_FLOAT_EQ(extra->getVolume(), 0.4f);
    EXPECT_EQ(player->getExtraChannels()->count(), 1u);
    player->removeExtraChannels();
    EXPECT_EQ(player->getExtraChannels()->count(), 0u);
}

TEST_F(SoundPlayerTest, StopsReachOnlyTheirOwnChannelOrSound)
{
    VemraSoundPlayer* player = readyPlayer();
    const criatom::PlaybackId a1 = player->playSe(0);
    const criatom::PlaybackId a2 = player->playCue37();
    const criatom::PlaybackId b1 = player->playSystemCueB(1);
    const criatom::PlaybackId b2 = player->playSystemCueB(2);
    EXPECT_EQ(a2, criatom::kInvalidPlaybackId);  // the tutorial bank has no cue 37

    stopHolderPlayback(nullptr, b1);
    stopHolderPlayback(player, b1);
    EXPECT_EQ(sink.sounds().count(b1), 0u);
    EXPECT_EQ(sink.sounds().count(b2), 1u);
    EXPECT_EQ(sink.sounds().count(a1), 1u);

    player->stopSeA();
    EXPECT_EQ(sink.sounds().count(a1), 0u);
    EXPECT_EQ(sink.sounds().count(b2), 1u);

    const criatom::PlaybackId builtin = player->playBuiltinCue(1);
    player->stopSePlayback(builtin);
    EXPECT_EQ(sink.sounds().count(builtin), 0u);
    EXPECT_EQ(startsOf("builtin1.wav"), 1);

    // A channel playing a file's cue 0; a file that does not load plays nothing.
    AdxPlayer* extra = player->createExtraChannel(10);
    EXPECT_NE(extra->playFileCue0(res.file("sound/bgm/town.acb")), criatom::kInvalidPlaybackId);
    EXPECT_EQ(extra->playFileCue0(res.file("sound/bgm/missing.acb")), criatom::kInvalidPlaybackId);
    EXPECT_EQ(startsOf("town0.wav"), 1);
}

}  // namespace
