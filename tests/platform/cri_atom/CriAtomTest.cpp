#include "platform/cri_atom/CriAtom.h"
#include "platform/cri_atom/OpenAlSink.h"
#include "platform/cri_atom/RecordingSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

class CriAtomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        criatom::finalizeLibrary();
        criatom::testControl().reset();
        criatom::setSink(&sink);
        ASSERT_TRUE(criatom::initializeLibrary(criatom::Config()));
    }
    void TearDown() override
    {
        criatom::finalizeLibrary();
        criatom::setSink(nullptr);
        criatom::testControl().reset();
    }
    criatom::CueSheetHn sheetWith(std::initializer_list<int> ids)
    {
        criatom::CueSheetWriter writer;
        for (int id : ids) writer.addCue(id, "n" + std::to_string(id), "s" + std::to_string(id) + ".wav");
        return criatom::loadCueSheet(dir.write("bank.acb", writer.bytes()), "");
    }

    testsupport::TempDir dir;
    criatom::RecordingSink sink;
};

TEST(CueSheetFormatTest, ReadsOurManifestAndRefusesBrokenOnes)
{
    criatom::CueSheetWriter writer;
    writer.addCue(0, "tap", "se/tap.wav");
    writer.addCue(65535, "last", "last.wav");
    const std::string good = writer.bytes();
    std::vector<criatom::CueEntry> cues;
    std::string error;
    ASSERT_TRUE(criatom::parseCueSheet(good.data(), good.size(), cues, error)) << error;
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[1].id, 65535);
    EXPECT_EQ(cues[0].pcmFile, "se/tap.wav");

    const std::string crlf = "VCUE 1\r\n4\tx\ty.wav\r\n\r\n";
    EXPECT_TRUE(criatom::parseCueSheet(crlf.data(), crlf.size(), cues, error)) << error;

    const char* bad[] = {
        "",
        "VCUE 2\n",
        "VCUE 1\n1\tname\n",
        "VCUE 1\n1\tname\ta.wav\textra\n",
        "VCUE 1\n65536\tname\ta.wav\n",
        "VCUE 1\n-1\tname\ta.wav\n",
        "VCUE 1\n1x\tname\ta.wav\n",
        "VCUE 1\n1\tname\ta.wav\n1\tagain\tb.wav\n",
        "VCUE 1\n1\t\ta.wav\n",
        "VCUE 1\n1\tname\t../outside.wav\n",
        "VCUE 1\n1\tname\t/etc/abs.wav\n",
        "VCUE 1\n1\tname\tse\\back.wav\n",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(criatom::parseCueSheet(text, std::strlen(text), cues, error)) << text;
        EXPECT_TRUE(cues.empty());
    }
    const std::string huge(criatom::kMaxCueSheetBytes + 1, 'a');
    EXPECT_FALSE(criatom::parseCueSheet(huge.data(), huge.size(), cues, error));
}

TEST_F(CriAtomTest, PlayersStartCuesAndStopOneOrAll)
{
    const criatom::CueSheetHn sheet = sheetWith({1, 2});
    ASSERT_NE(sheet, 0u);
    EXPECT_EQ(criatom::loadCueSheet(dir.file("missing.acb"), ""), 0u);
    const criatom::PlayerHn player = criatom::createPlayer();
    EXPECT_FALSE(criatom::setCueId(player, sheet, 9));
    EXPECT_EQ(criatom::start(player), criatom::kInvalidPlaybackId);
    ASSERT_TRUE(criatom::setCueId(player, sheet, 1));
    const criatom::PlaybackId a = criatom::start(player);
    const criatom::PlaybackId b = criatom::start(player);
    EXPECT_NE(a, b);
    EXPECT_EQ(sink.starts().front(), dir.path() + "/s1.wav");
    criatom::stopPlayback(a);
    EXPECT_EQ(criatom::getPlaybackStatus(a), criatom::PlaybackStatus::Removed);
    EXPECT_EQ(criatom::getPlaybackStatus(b), criatom::PlaybackStatus::Playing);
    criatom::executeMain(250);
    EXPECT_EQ(criatom::getPlaybackTime(player), 250);
    criatom::stop(player);
    EXPECT_TRUE(sink.sounds().empty());
    EXPECT_EQ(criatom::getPlaybackTime(player), -1);

    // Start timings below 0 are refused, above 32 bits held at the top.
    criatom::setStartTime(player, -4);
    EXPECT_EQ(criatom::getStartTime(player), 0);
    criatom::setStartTime(player, 1LL << 40);
    EXPECT_EQ(criatom::getStartTime(player), 0xFFFFFFFFLL);
}

TEST_F(CriAtomTest, SoundsStayUnheardWhileTheOutputIsOff)
{
    const criatom::CueSheetHn sheet = sheetWith({1});
    ASSERT_NE(sheet, 0u);
    const criatom::PlayerHn player = criatom::createPlayer();
    ASSERT_TRUE(criatom::setCueId(player, sheet, 1));
    const criatom::PlaybackId early = criatom::start(player);
    criatom::pause(player, true);

    // A sound started, or one unpaused, while processing is paused is held paused.
    criatom::pauseSoundProcessing(true);
    const criatom::PlaybackId late = criatom::start(player);
    criatom::pause(player, false);
    EXPECT_TRUE(sink.sounds().at(early).paused);
    EXPECT_TRUE(sink.sounds().at(late).paused);
    criatom::pauseSoundProcessing(false);
    EXPECT_FALSE(sink.sounds().at(early).paused);
    EXPECT_FALSE(sink.sounds().at(late).paused);

    // The same with the audio graph stopped; a player paused meanwhile stays paused after.
    criatom::stopAudioGraph();
    criatom::pause(player, true);
    EXPECT_TRUE(sink.sounds().at(early).paused);
    criatom::startAudioGraph();
    EXPECT_TRUE(sink.sounds().at(early).paused);
    EXPECT_TRUE(sink.sounds().at(late).paused);
    criatom::stop(player);
}

TEST_F(CriAtomTest, VolumesApplyToPlayingSoundsOnlyWhenUpdated)
{
    const criatom::CueSheetHn sheet = sheetWith({1});
    const criatom::PlayerHn player = criatom::createPlayer();
    criatom::setCueId(player, sheet, 1);
    const criatom::PlaybackId id = criatom::start(player);
    criatom::setVolume(player, 0.5f);
    EXPECT_FLOAT_EQ(sink.sounds().at(id).volume, 1.0f);
    criatom::updateAll(player);
    EXPECT_FLOAT_EQ(sink.sounds().at(id).volume, 0.5f);

    const criatom::TweenHn tween = criatom::createTween(1.0f);
    criatom::attachTween(tween, player);
    criatom::moveTween(tween, 1000, 0.0f);
    criatom::executeMain(16);
    criatom::executeMain(234);
    EXPECT_NEAR(sink.sounds().at(id).volume, 0.375f, 1e-5);
    criatom::stopTween(tween);
    criatom::executeMain(500);
    EXPECT_NEAR(criatom::getTweenValue(tween), 0.75f, 1e-5);
}

TEST_F(CriAtomTest, AFaderFadesSoundsInAfterTheOffsetAndOutBeforeTheyStop)
{
    const criatom::CueSheetHn sheet = sheetWith({1});
    const criatom::PlayerHn player = criatom::createPlayer();
    ASSERT_TRUE(criatom::attachFader(player));
    criatom::setFadeOutTime(player, 200);
    criatom::setFadeInTime(player, 100);
    criatom::setFadeInStartOffset(player, 50);
    criatom::setCueId(player, sheet, 1);
    const criatom::PlaybackId id = criatom::start(player);
    criatom::executeMain(50);
    EXPECT_FLOAT_EQ(criatom::getPlaybackVolume(id), 0.0f);
    criatom::executeMain(50);
    EXPECT_NEAR(criatom::getPlaybackVolume(id), 0.5f, 1e-5);
    criatom::executeMain(50);
    EXPECT_FLOAT_EQ(criatom::getPlaybackVolume(id), 1.0f);

    criatom::stop(player);
    criatom::executeMain(100);
    EXPECT_NEAR(criatom::getPlaybackVolume(id), 0.5f, 1e-5);
    EXPECT_EQ(criatom::getPlaybackStatus(id), criatom::PlaybackStatus::Playing);
    criatom::executeMain(100);
    EXPECT_EQ(criatom::getPlaybackStatus(id), criatom::PlaybackStatus::Removed);
}

TEST_F(CriAtomTest, ReleasingASheetStopsItsSoundsAndInitialisationFailsOnRequest)
{
    const criatom::CueSheetHn sheet = sheetWith({1});
    const criatom::PlayerHn player = criatom::createPlayer();
    criatom::setCueId(player, sheet, 1);
    const criatom::PlaybackId id = criatom::start(player);
    criatom::releaseCueSheet(sheet);
    EXPECT_EQ(criatom::getPlaybackStatus(id), criatom::PlaybackStatus::Removed);
    EXPECT_EQ(criatom::start(player), criatom::kInvalidPlaybackId);

    criatom::finalizeLibrary();
    criatom::testControl().failInitialize(true);
    EXPECT_FALSE(criatom::initializeLibrary(criatom::Config()));
    EXPECT_EQ(criatom::createPlayer(), 0u);
}

// A short mono tone written by libsndfile.
std::string writeTone(const testsupport::TempDir& dir, const std::string& name)
{
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::string path = dir.file(name);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return std::string();
    std::vector<short> samples(22050);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(8000.0 * std::sin(static_cast<double>(i) * 0.125));
    sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
    return path;
}

TEST_F(CriAtomTest, OpenAlPlaysACueOnTheNullDevice)
{
    criatom::OpenAlSink openal;
    ASSERT_TRUE(openal.isOpen()) << "run with ALSOFT_DRIVERS=null";
    criatom::setSink(&openal);
    ASSERT_FALSE(writeTone(dir, "tone.wav").empty());
    criatom::CueSheetWriter writer;
    writer.addCue(3, "tone", "tone.wav");
    const criatom::CueSheetHn sheet = criatom::loadCueSheet(dir.write("tone.acb", writer.bytes()), "");
    const criatom::PlayerHn player = criatom::createPlayer();
    ASSERT_TRUE(criatom::setCueId(player, sheet, 3));
    const criatom::PlaybackId id = criatom::start(player);
    EXPECT_TRUE(openal.isSourcePlaying(id));
    criatom::setVolume(player, 0.25f);
    criatom::updateAll(player);
    criatom::stop(player);
    EXPECT_FALSE(openal.isSourcePlaying(id));
    criatom::setSink(&sink);
}

}  // namespace
