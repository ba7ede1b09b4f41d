// Interpolation curves and the modifiers that drive gains, pans, pitches and volumes.

#include "engine/audio/CDFloatInterpolator.h"
#include "engine/audio/CDLongAudioSource.h"
#include "engine/audio/CDLongAudioSourceFader.h"
#include "engine/audio/CDSoundEngine.h"
#include "engine/audio/CDSoundEngineFader.h"
#include "engine/audio/CDSoundSource.h"
#include "engine/audio/CDSoundSourceFader.h"
#include "engine/audio/CDSoundSourcePanner.h"
#include "engine/audio/CDSoundSourcePitchBender.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

TEST(CDFloatInterpolatorTest, CurveValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int type;
        float start, end, t, expected, tolerance;
    } cases[] = {
        {kInterpolationLinear, 1.0f, 0.0f, 0.25f, 0.75f, 0.0f},
        {kInterpolationLinear, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f},
        {kInterpolationLinear, 0.0f, 2.0f, -0.5f, -1.0f, 0.0f}, // not clamped below 0
        {kInterpolationSCurve, 0.0f, 1.0f, 0.5f, 0.5f, 0.0f},
        {kInterpolationSCurve, 0.0f, 1.0f, 0.25f, 0.15625f, 0.0f},
        {kInterpolationExponential, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f},
        {kInterpolationExponential, 0.0f, 1.0f, 0.5f, 0.03125f - 0.001f, 1e-7f},
        {kInterpolationExponential, 0.0f, 1.0f, 0.9999f, 0.999f, 1e-3f},
        {kInterpolationExponential, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f},
        {kInterpolationExponential, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f},
        {kInterpolationExponential, 1.0f, 0.0f, 0.1f, 0.5f, 1e-6f},
        {kInterpolationExponential, 0.5f, 0.5f, 0.3f, 0.5f, 0.0f}, // flat takes the falling branch
        {7, 0.2f, 0.9f, 0.5f, 0.0f, 0.0f},
        {7, 0.2f, 0.9f, 1.0f, 0.9f, 0.0f},
        {kInterpolationSCurve, 0.2f, 0.9f, nan, 0.9f, 0.0f},
        {kInterpolationLinear, 0.2f, 0.9f, 3.0f, 0.9f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " " << c.start << "->" << c.end << " t=" << c.t);
        CDFloatInterpolator curve(c.type, c.start, c.end);
        EXPECT_NEAR(curve.interpolate(c.t), c.expected, c.tolerance);
    }
}

// A modifier of the base class that records what it writes and whether it stopped.
class RecordingModifier : public CDPropertyModifier {
public:
    RecordingModifier(int type, float s, float e) : CDPropertyModifier(nullptr, type, s, e) {}
    void _setTargetProperty(float v) override { written.push_back(v); }
    void _stopTarget() override { ++stops; }
    std::vector<float> written;
    int stops = 0;
};

TEST(CDPropertyModifierTest, ModifyWritesTheCurveThenTheEndValueAndStopsWhenAsked)
{
    RecordingModifier m(kInterpolationLinear, 0.0f, 1.0f);
    m.modify(0.5f);
    m.modify(1.0f);
    EXPECT_EQ(m.stops, 0);
    m.setStopTargetWhenComplete(true);
    m.modify(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(m.written, (std::vector<float>{0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(m.stops, 1);

    m.setEndValue(0.3f);
    EXPECT_FLOAT_EQ(m.endValue(), 0.3f);
    EXPECT_FLOAT_EQ(m.startValue(), 0.0f);
    m.setStartValue(0.1f);
    m.modify(0.5f);
    EXPECT_FLOAT_EQ(m.written.back(), 0.2f);
    m.setInterpolationType(kInterpolationSCurve);
    EXPECT_EQ(m.interpolationType(), kInterpolationSCurve);

    CDPropertyModifier base(nullptr, kInterpolationLinear, 0, 1);
    EXPECT_EQ(base._getTargetProperty(), 0.0f);
    base.setStopTargetWhenComplete(true);
    base.modify(1.0f); // drives nothing
}

TEST(CDPropertyModifierTest, ModifiersDriveTheirTargetsProperties)
{
    auto engine = std::make_shared<CDSoundEngine>();
    ASSERT_TRUE(engine->functioning());
    std::vector<int16_t> samples(8000, 500);
    ASSERT_TRUE(engine->loadBufferFromData(0, samples.data(), AL_FORMAT_MONO16, 16000, 8000));
    std::shared_ptr<CDSoundSource> source = engine->soundSourceForSound(0, 0);
    ASSERT_NE(source, nullptr);

    CDSoundSourceFader fader(source, kInterpolationLinear, 1.0f, 0.0f);
    CDSoundSourcePanner panner(source, kInterpolationLinear, -1.0f, 1.0f);
    CDSoundSourcePitchBender bender(source, kInterpolationLinear, 1.0f, 2.0f);
    EXPECT_EQ(fader._allowableType(), typeid(CDSoundSource));
    fader.modify(0.25f);
    panner.modify(0.75f);
    bender.modify(0.5f);
    EXPECT_FLOAT_EQ(source->gain(), 0.75f);
    EXPECT_FLOAT_EQ(fader._getTargetProperty(), 0.75f);
    EXPECT_FLOAT_EQ(source->pan(), 0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);

    ASSERT_TRUE(source->play());
    fader.setStopTargetWhenComplete(true);
    fader.modify(1.0f);
    EXPECT_EQ(source->gain(), 0.0f);
    EXPECT_FALSE(source->isPlaying());

    // The engine fader stops every sound.
    ALuint a = engine->playSound(0, 0, 1, 0, 1, true);
    CDSoundEngineFader engineFader(engine, kInterpolationExponential, 1.0f, 0.0f);
    EXPECT_EQ(engineFader._allowableType(), typeid(CDSoundEngine));
    engineFader.modify(0.1f);
    EXPECT_NEAR(engine->masterGain(), 0.5f, 1e-6f);
    engineFader.setStopTargetWhenComplete(true);
    engineFader.modify(1.0f);
    EXPECT_EQ(engine->masterGain(), 0.0f);
    ALint state = 0;
    alGetSourcei(a, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_STOPPED);

    // The long-source fader only pauses.
    audiotest::TempDir dir;
    auto music = std::make_shared<CDLongAudioSource>();
    ASSERT_TRUE(music->load(audiotest::writeSound(dir.file("m.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000)));
    music->play();
    CDLongAudioSourceFader musicFader(music, kInterpolationSCurve, 1.0f, 0.0f);
    musicFader.setStopTargetWhenComplete(true);
    musicFader.modify(0.5f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    musicFader.modify(1.0f);
    EXPECT_EQ(music->volume(), 0.0f);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->paused());

    // The modifiers keep their targets alive; handles go before their engine.
    source.reset();
}

} // namespace
