// Decoding files into buffer slots, the slot table, the buffer manager, path resolution and
// background loading.

#include "engine/audio/CDBufferLoadRequest.h"
#include "engine/audio/CDBufferManager.h"
#include "engine/audio/CDSoundEngine.h"
#include "engine/audio/CDUtilities.h"
#include "platform/audio/NotificationCenter.h"
#include "platform/audio/ResourceBundle.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace engine;
using audiotest::TempDir;
using audiotest::writeSound;

namespace {

class SoundBufferTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.functioning()); }
    TempDir dir;
    CDSoundEngine engine;
};

struct FormatCase {
    const char* name;
    int format;
    int channels;
    int rate;
    int frames;
    ALenum alFormat;
    int bytesPerFrame;
};

TEST_F(SoundBufferTest, PlainWavFilesLoadWithTheirFormatSizeAndDuration)
{
    const FormatCase cases[] = {
        {"m8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 8000, 4000, AL_FORMAT_MONO8, 1},
        {"m16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 11025, AL_FORMAT_MONO16, 2},
        {"s8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 2, 11025, 11025, AL_FORMAT_STEREO8, 2},
        {"s16.WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 22050, AL_FORMAT_STEREO16, 4},
        {"noext", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 16000, 1600, AL_FORMAT_MONO16, 2},
    };
    int id = 0;
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = writeSound(dir.file(c.name), c.format, c.channels, c.rate, c.frames);
        ASSERT_FALSE(path.empty());
        ASSERT_TRUE(engine.loadBuffer(id, path));
        EXPECT_TRUE(engine.validateBufferId(id));
        EXPECT_EQ(engine.bufferSizeInBytes(id), c.frames * c.bytesPerFrame);
        EXPECT_EQ(engine.bufferFrequencyInHertz(id), c.rate);
        EXPECT_FLOAT_EQ(engine.bufferDurationInSeconds(id), float(c.frames) / float(c.rate));
        ++id;
    }
}

TEST_F(SoundBufferTest, ThePlainDecoderRefusesWhatOpenALCannotTakeAsItIs)
{
    struct Refusal {
        const char* name;
        int format;
        int channels;
    } cases[] = {
        {"deep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1},     // 24 bits
        {"deep.WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1},     // extension case is ignored
        {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1},     // not integer PCM of 8/16 bits
        {"ulaw.wav", SF_FORMAT_WAV | SF_FORMAT_ULAW, 1},       // not linear PCM
        {"three.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3},    // more than two channels
        {"bigendian", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1},   // no extension, big-endian data
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = writeSound(dir.file(c.name), c.format, c.channels, 8000, 800);
        ASSERT_FALSE(path.empty());
        EXPECT_FALSE(engine.loadBuffer(3, path));
        EXPECT_FALSE(engine.validateBufferId(3));
        EXPECT_EQ(engine.bufferDurationInSeconds(3), -1.0f);
        EXPECT_EQ(engine.bufferSizeInBytes(3), -1);
        EXPECT_EQ(engine.bufferFrequencyInHertz(3), -1);
    }
}

TEST_F(SoundBufferTest, OtherExtensionsGoThroughTheConvertingDecoderAs16Bit)
{
    struct Case {
        const char* name;
        int format;
        int channels;
        ALenum expected;
    } cases[] = {
        {"deep.caf", SF_FORMAT_CAF | SF_FORMAT_PCM_24, 1, AL_FORMAT_MONO16},
        {"wide.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 2, AL_FORMAT_STEREO16},
        {"float.caf", SF_FORMAT_CAF | SF_FORMAT_FLOAT, 2, AL_FORMAT_STEREO16},
        {"m8.caf", SF_FORMAT_CAF | SF_FORMAT_PCM_S8, 1, AL_FORMAT_MONO16},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = writeSound(dir.file(c.name), c.format, c.channels, 8000, 800);
        ASSERT_FALSE(path.empty());
        ASSERT_TRUE(engine.loadBuffer(id, path));
        EXPECT_EQ(engine.bufferSizeInBytes(id), 800 * 2 * c.channels);
        EXPECT_FLOAT_EQ(engine.bufferDurationInSeconds(id), 0.1f);
        ++id;
    }
    // Three channels are refused there too.
    std::string three = writeSound(dir.file("three.caf"), SF_FORMAT_CAF | SF_FORMAT_PCM_16, 3, 8000, 80);
    EXPECT_FALSE(engine.loadBuffer(10, three));
}

TEST_F(SoundBufferTest, TruncatedAndCorruptedFilesFailCleanly)
{
    std::string good = writeSound(dir.file("good.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 800);
    std::vector<uint8_t> bytes = audiotest::readBytes(good);
    ASSERT_GT(bytes.size(), 44u);

    std::vector<uint8_t> garbage(300);
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<uint8_t>(i * 37 + 11);
    std::vector<uint8_t> headerOnly(bytes.begin(), bytes.begin() + 20);
    std::vector<uint8_t> badMagic = bytes;
    badMagic[0] = 'X';

    struct Case {
        const char* name;
        std::vector<uint8_t> data;
    } cases[] = {
        {"empty.wav", {}},
        {"garbage.wav", garbage},
        {"garbage.caf", garbage},
        {"header.wav", headerOnly},
        {"header.caf", headerOnly},
        {"magic.wav", badMagic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(audiotest::writeBytes(dir.file(c.name), c.data));
        EXPECT_FALSE(engine.loadBuffer(1, dir.file(c.name)));
        EXPECT_FALSE(engine.validateBufferId(1));
    }
    EXPECT_FALSE(engine.loadBuffer(1, dir.file("missing.wav")));
    EXPECT_FALSE(engine.loadBuffer(1, ""));
}

TEST_F(SoundBufferTest, ADataLengthLargerThanTheFileIsCappedAtWhatTheFileHolds)
{
    std::string good = writeSound(dir.file("good.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 800);
    std::vector<uint8_t> bytes = audiotest::readBytes(good);
    ASSERT_EQ(bytes.size(), 44u + 1600u);
    ASSERT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");

    // Cut half of the samples away; then also claim 2 GB of data in the header.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 44 + 800);
    ASSERT_TRUE(audiotest::writeBytes(dir.file("cut.wav"), cut));
    std::vector<uint8_t> lying = cut;
    lying[40] = 0xF0;
    lying[41] = 0xFF;
    lying[42] = 0xFF;
    lying[43] = 0x7F;
    ASSERT_TRUE(audiotest::writeBytes(dir.file("lying.wav"), lying));

    for (const char* name : {"cut.wav", "lying.wav"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine.loadBuffer(2, dir.file(name)));
        EXPECT_EQ(engine.bufferSizeInBytes(2), 800);
        EXPECT_FLOAT_EQ(engine.bufferDurationInSeconds(2), 0.05f);
    }
}

TEST_F(SoundBufferTest, TheTableGrowsInStepsOf16UntilTheIdIsASlot)
{
    static const int16_t samples[4] = {0, 100, -100, 0};
    EXPECT_EQ(engine.bufferTotal(), 64);
    EXPECT_TRUE(engine.loadBufferFromData(64, samples, AL_FORMAT_MONO16, sizeof samples, 8000));
    EXPECT_EQ(engine.bufferTotal(), 80);
    EXPECT_TRUE(engine.loadBufferFromData(80, samples, AL_FORMAT_MONO16, sizeof samples, 8000));
    EXPECT_EQ(engine.bufferTotal(), 96);
    EXPECT_TRUE(engine.loadBufferFromData(130, samples, AL_FORMAT_MONO16, sizeof samples, 8000));
    EXPECT_EQ(engine.bufferTotal(), 144);
    EXPECT_TRUE(engine.validateBufferId(130));
    EXPECT_FALSE(engine.validateBufferId(144));

    EXPECT_FALSE(engine.loadBufferFromData(-1, samples, AL_FORMAT_MONO16, sizeof samples, 8000));
    // No data marks the slot failed; an OpenAL refusal (bad format) too.
    EXPECT_FALSE(engine.loadBufferFromData(5, nullptr, AL_FORMAT_MONO16, 0, 8000));
    EXPECT_FALSE(engine.validateBufferId(5));
    EXPECT_FALSE(engine.loadBufferFromData(6, samples, 0x1234, sizeof samples, 8000));
    EXPECT_NE(engine.lastErrorCode(), AL_NO_ERROR);
    EXPECT_FALSE(engine.validateBufferId(6));
    // A failed slot can be filled again.
    EXPECT_TRUE(engine.loadBufferFromData(6, samples, AL_FORMAT_MONO16, sizeof samples, 8000));
    EXPECT_TRUE(engine.unloadBuffer(6));
    EXPECT_FALSE(engine.validateBufferId(6));
    EXPECT_FALSE(engine.unloadBuffer(-1));
    EXPECT_FALSE(engine.unloadBuffer(engine.bufferTotal()));
}

TEST_F(SoundBufferTest, UnloadingABufferStopsTheSourcesPlayingIt)
{
    std::string path = writeSound(dir.file("loop.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
    ASSERT_TRUE(engine.loadBuffer(0, path));
    ALuint source = engine.playSound(0, 0, 1.0f, 0.0f, 1.0f, true);
    ASSERT_NE(source, kCDPlayRefused);
    ASSERT_NE(source, kCDNoSource);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_PLAYING);

    EXPECT_TRUE(engine.unloadBuffer(0));
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_STOPPED);
    ALint attached = -1;
    alGetSourcei(source, AL_BUFFER, &attached);
    EXPECT_EQ(attached, 0);
    EXPECT_EQ(engine.playSound(0, 0, 1.0f, 0.0f, 1.0f, false), kCDPlayRefused);
}

TEST_F(SoundBufferTest, TheBufferManagerGivesOneIdPerPathAndReusesReleasedIds)
{
    CDBufferManager manager(&engine);
    std::string a = writeSound(dir.file("a.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 80);
    std::string b = writeSound(dir.file("b.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 80);
    std::string c = writeSound(dir.file("c.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 80);
    std::string d = writeSound(dir.file("d.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 80);

    EXPECT_EQ(manager.bufferForFile(a, false), -1);
    EXPECT_EQ(manager.bufferForFile(a, true), 0);
    // Decoded once: the second ask does not touch the file.
    ::remove(a.c_str());
    EXPECT_EQ(manager.bufferForFile(a, true), 0);
    EXPECT_EQ(manager.bufferForFile(b, true), 1);
    EXPECT_EQ(manager.bufferForFile(c, true), 2);

    // Last released, first reused.
    manager.releaseBufferForFile(a);
    manager.releaseBufferForFile(c);
    EXPECT_FALSE(engine.validateBufferId(0));
    EXPECT_EQ(manager.bufferForFile(d, true), 2);
    EXPECT_EQ(manager.bufferForFile(c, true), 0);
    manager.releaseBufferForFile(dir.file("never-loaded.wav"));

    // A failed load puts the id back for the next file.
    EXPECT_EQ(manager.bufferForFile(dir.file("missing.wav"), true), -1);
    EXPECT_EQ(manager.bufferForFile(dir.file("missing.wav"), false), -1);
    manager.releaseBufferForFile(b);
    EXPECT_EQ(manager.bufferForFile(dir.file("missing.wav"), true), -1);
    EXPECT_EQ(manager.bufferForFile(b, true), 1);
    EXPECT_EQ(manager.bufferForFile(a + "-gone", true), -1);
    EXPECT_EQ(manager.bufferForFile(writeSound(dir.file("e.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 80), true), 3);
}

TEST(CDUtilitiesTest, RelativePathsResolveAgainstTheResourceRoot)
{
    TempDir dir;
    std::string hit = writeSound(dir.file("sounds/hit.caf"), SF_FORMAT_CAF | SF_FORMAT_PCM_16, 1, 8000, 8);
    ASSERT_FALSE(hit.empty());
    writeSound(dir.file("top.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8);
    platform::ResourceBundle::setResourceRoot(dir.path());

    EXPECT_EQ(CDUtilities::fullPathFromRelativePath("sounds/hit.caf"), hit);
    EXPECT_EQ(CDUtilities::fullPathFromRelativePath("top.wav"), dir.file("top.wav"));
    EXPECT_EQ(CDUtilities::fullPathFromRelativePath("/abs/x.wav"), "/abs/x.wav");
    EXPECT_EQ(CDUtilities::fullPathFromRelativePath("sounds/none.caf"), "sounds/none.caf");
    EXPECT_EQ(CDUtilities::fullPathFromRelativePath("sounds"), "sounds"); // a folder is no resource
    EXPECT_EQ(CDUtilities::fullPathFromRelativePath(""), "");

    CDSoundEngine engine;
    EXPECT_TRUE(engine.loadBuffer(0, "sounds/hit.caf"));
    platform::ResourceBundle::setResourceRoot(".");
}

// Records every progress value the background loader sets.
class RecordingEngine : public CDSoundEngine {
public:
    void setAsynchLoadProgress(float progress) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            progressSeen.push_back(progress);
        }
        CDSoundEngine::setAsynchLoadProgress(progress);
    }
    std::mutex mutex;
    std::vector<float> progressSeen;
};

TEST(CDAsynchBufferLoaderTest, LoadsInOrderReportingProgressThenPostsCompletionOnce)
{
    TempDir dir;
    std::vector<std::shared_ptr<CDBufferLoadRequest>> requests;
    for (int i = 0; i < 4; ++i) {
        std::string p = dir.file("s" + std::to_string(i) + ".wav");
        writeSound(p, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 80);
        requests.push_back(std::make_shared<CDBufferLoadRequest>(i == 3 ? 70 : i, i == 2 ? p + ".missing" : p));
    }

    std::mutex m;
    std::condition_variable cv;
    int completions = 0;
    int token = 0;
    platform::NotificationCenter::defaultCenter().addObserver(&token, kCDN_AsynchLoadComplete, [&] {
        std::lock_guard<std::mutex> lock(m);
        ++completions;
        cv.notify_all();
    });
    {
        RecordingEngine engine;
        engine.loadBuffersAsynchronously(requests);
        std::unique_lock<std::mutex> lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(30), [&] { return completions > 0; }));
        lock.unlock();

        EXPECT_TRUE(engine.validateBufferId(0));
        EXPECT_TRUE(engine.validateBufferId(1));
        EXPECT_FALSE(engine.validateBufferId(2)); // the missing file only marks its slot
        EXPECT_TRUE(engine.validateBufferId(70));
        EXPECT_EQ(engine.bufferTotal(), 80);
        EXPECT_EQ(engine.asynchLoadProgress(), 1.0f);
        std::lock_guard<std::mutex> plock(engine.mutex);
        // The first 0.0 comes from starting the load, the second from the loader itself.
        EXPECT_EQ(engine.progressSeen, (std::vector<float>{0.0f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    }
    platform::NotificationCenter::defaultCenter().removeObserver(&token);
    EXPECT_EQ(completions, 1);
}

} // namespace
