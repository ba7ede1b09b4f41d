#include "Classes/effect/bm/math/Curve.h"
#include "tests/support/EffectFileWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace ml::bm;
using testsupport::bmbKey1;
using testsupport::bmbKeyBytes;
using testsupport::BmbKey;

namespace {

// Keys kept in an odd-aligned buffer, as they may sit in an image.
struct Keys {
    explicit Keys(const std::vector<BmbKey>& keys) : bytes(1, 0)
    {
        const auto b = bmbKeyBytes(keys);
        bytes.insert(bytes.end(), b.begin(), b.end());
        count = std::uint32_t(keys.size());
    }
    template <int N>
    Curve<N> curve() const
    {
        return Curve<N>(count, bytes.data() + 1);
    }
    std::vector<unsigned char> bytes;
    std::uint32_t count;
};

float Plain(const Keys& k, float t) { return k.curve<1>().Value(t)[0]; }

} // namespace

TEST(Curve, PlainValuesByInterpolationKind)
{
    const Keys step({bmbKey1(0, 0, 0), bmbKey1(1, 10)});
    const Keys linear({bmbKey1(0, 0, 1), bmbKey1(2, 4)});
    const Keys hermite({bmbKey1(0, 0, 2), bmbKey1(1, 1)});
    const Keys tangent({bmbKey1(0, 0, 3, 1), bmbKey1(1, 1)});
    const Keys unknown({bmbKey1(0, 5, 9), bmbKey1(1, 7)});
    const Keys none(std::vector<BmbKey>{});
    const Keys three({bmbKey1(0, 0), bmbKey1(0.5f, 8), bmbKey1(0.75f, 8, 0), bmbKey1(1, 0)});
    struct Case {
        const Keys* keys;
        float t, expected;
    } cases[] = {
        {&step, 0.5f, 0},     {&step, 0.9999995f, 10}, {&step, 1, 10},  {&step, 2, 10},   {&step, -1, 0},
        {&linear, 0.5f, 1},   {&hermite, 0.5f, 0.5f},  {&tangent, 0.5f, 0.625f},          {&unknown, 0.5f, 0},
        {&none, 0.3f, 0},     {&three, 0.25f, 4},      {&three, 0.6f, 8},                 {&three, 0.9f, 8},
    };
    for (const Case& c : cases) EXPECT_NEAR(Plain(*c.keys, c.t), c.expected, 1e-5f) << "t=" << c.t;

    const Keys one({bmbKey1(0.4f, 3)});
    for (float t : {-1.0f, 0.4f, 0.5f, 9.0f}) EXPECT_EQ(Plain(one, t), 3);
}

TEST(Curve, ThreeComponentsBlendEachByItsOwnKind)
{
    const Keys keys({BmbKey{{1, 0, 2}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0}, BmbKey{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {10, 10, 1}, 1}});
    const float* v = keys.curve<3>().Value(0.5f);
    EXPECT_FLOAT_EQ(v[0], 5);
    EXPECT_FLOAT_EQ(v[1], 0);
    EXPECT_FLOAT_EQ(v[2], 0.5f);
}

TEST(Curve, CurveRecordIsReadFromItsBytes)
{
    const Keys keys({bmbKey1(0, 0), bmbKey1(1, 10)});
    unsigned char record[17] = {};
    const std::uint32_t count = 2;
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(keys.bytes.data() + 1);
    std::memcpy(record + 1, &count, 4);
    std::memcpy(record + 9, &address, 8);
    const Curve<1> curve = Curve<1>::At(record + 1);
    EXPECT_EQ(curve.KeyCount(), 2u);
    EXPECT_FLOAT_EQ(curve.Value(0.25f)[0], 2.5f);
}

TEST(Curve, RandomValuesAreStablePerSeedAndStayInTheirRanges)
{
    const Keys scalar({bmbKey1(0, 0), bmbKey1(1, 10)});
    const Keys vector({BmbKey{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 2, 3}, 0}, BmbKey{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 2, 3}, 1}});
    const float zero1[1] = {0};
    const float zero3[3] = {0, 0, 0};
    const float range1[1] = {2};
    const float range3[3] = {1, 2, 4};

    // Range 0 is the plain curve for all three samplers.
    EXPECT_FLOAT_EQ(scalar.curve<1>().RandomValue<curve::BasicRandom>(0.25f, 99, zero1)[0], 2.5f);
    EXPECT_FLOAT_EQ(vector.curve<3>().RandomValue<curve::BasicRandom>(0.5f, 99, zero3)[2], 3);
    EXPECT_FLOAT_EQ(vector.curve<3>().RandomValue<curve::ChannelSyncRandom>(0.5f, 99, zero3)[1], 2);

    // The same seed and t give the same value; another seed another.
    const float a = scalar.curve<1>().RandomValue<curve::BasicRandom>(0.25f, 7, range1)[0];
    EXPECT_EQ(scalar.curve<1>().RandomValue<curve::BasicRandom>(0.25f, 7, range1)[0], a);
    EXPECT_NE(scalar.curve<1>().RandomValue<curve::BasicRandom>(0.25f, 8, range1)[0], a);

    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const float* b = vector.curve<3>().RandomValue<curve::BasicRandom>(0.0f, seed, range3);
        for (int j = 0; j < 3; ++j) {
            EXPECT_GE(b[j], float(j + 1) - range3[j]);
            EXPECT_LT(b[j], float(j + 1) + range3[j]);
        }
        // Synchronised: one factor u in [0, 1) for every component of a key.
        const float* s = vector.curve<3>().RandomValue<curve::ChannelSyncRandom>(0.0f, seed, range3);
        const float u = s[0] - 1;
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
        EXPECT_NEAR(s[1], 2 + u * 2, 1e-5f);
        EXPECT_NEAR(s[2], 3 + u * 4, 1e-5f);
    }

    // Without keys: the deviation of zero from the seed alone, the same as a one-key curve of 0.
    const Keys none(std::vector<BmbKey>{});
    const Keys zeroKey({bmbKey1(0.5f, 0)});
    EXPECT_EQ(none.curve<1>().RandomValue<curve::BasicRandom>(0.3f, 42, range1)[0],
              zeroKey.curve<1>().RandomValue<curve::BasicRandom>(0.3f, 42, range1)[0]);
    const float sync = none.curve<3>().RandomValue<curve::ChannelSyncRandom>(0.3f, 42, range3)[2];
    EXPECT_GE(sync, 0.0f);
    EXPECT_LT(sync, 4.0f);
}

TEST(Curve, PrimitiveSeedDiffersPerPrimitiveAndRepeatsPerRun)
{
    EXPECT_EQ(PrimitiveCurveSeed(1234, 5), PrimitiveCurveSeed(1234, 5));
    EXPECT_NE(PrimitiveCurveSeed(1234, 5), PrimitiveCurveSeed(1234, 6));
    EXPECT_NE(PrimitiveCurveSeed(1234, 5), PrimitiveCurveSeed(1235, 5));
}

TEST(Random, SeedsWithItsOwnMultiplierAndStepsAsXorshift128)
{
    ml::random r(0);
    EXPECT_EQ(r.state[0], 0u);
    EXPECT_EQ(r.state[1], 1u);
    EXPECT_EQ(r.state[2], 427229986u * 1u + 2u);
    ml::random s(5);
    const std::uint32_t x = s.state[0], w = s.state[3];
    const std::uint32_t t = x ^ (x << 11);
    EXPECT_EQ(s.Next(), w ^ (w >> 19) ^ t ^ (t >> 8));
    for (int i = 0; i < 1000; ++i) {
        const float u = s.Unit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}
