#include "Classes/util/random/RandomNumbers.h"
#include "Classes/util/random/RandomStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A hook whose C-library draws are a fixed list, round and round; it records its reseeds.
class ListHook : public RandomSourceHook {
public:
    std::vector<std::uint32_t> values{0};
    std::vector<std::uint32_t> seeds;
    std::size_t next = 0;
    int systemDraws = 0;
    std::uint32_t drawSystemSource() override
    {
        ++systemDraws;
        return 0xABCDu;
    }
    std::uint32_t drawCLibrary() override { return values[next++ % values.size()]; }
    void seedCLibrary(std::uint32_t seed) override
    {
        seeds.push_back(seed);
        next = 0;
    }
};

class RandomStreamTest : public ::testing::Test {
protected:
    void TearDown() override { setRandomSourceHook(nullptr); }
};

std::vector<std::uint32_t> drawsOf(RandomStream& stream, int count)
{
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(stream.draw());
    return out;
}

TEST_F(RandomStreamTest, OneSeedOneSequence)
{
    RandomStream a("sys");
    RandomStream b("sys");
    a.seed(42);
    b.seed(42);
    const std::vector<std::uint32_t> first = drawsOf(a, 10000);
    EXPECT_EQ(first, drawsOf(b, 10000));
    a.seed(42);
    EXPECT_EQ(first, drawsOf(a, 10000)) << "reseeding restarts the sequence";
    b.seed(43);
    EXPECT_NE(first, drawsOf(b, 10000));
#ifndef NDEBUG
    EXPECT_EQ(a.getDrawCount(), 10000u);
    a.seed(1);
    EXPECT_EQ(a.getDrawCount(), 0u);
#endif
}

TEST_F(RandomStreamTest, SplitMixExpansionNeverGivesAZeroWord)
{
    // The known splitmix64 outputs from seed 0.
    SplitMix64 sequence{0};
    EXPECT_EQ(sequence.next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(sequence.next(), 0x6E789E6AA1B965F4ull);
    for (std::uint64_t seed = 0; seed < 100000; ++seed) {
        SplitMix64 s{seed};
        std::uint32_t words[4];
        fillNonZeroWords(s, words);
        for (std::uint32_t word : words) ASSERT_NE(word, 0u) << "seed " << seed;
    }
}

TEST_F(RandomStreamTest, TheHookTakesEveryDrawOfTheSharedFunctions)
{
    ListHook hook;
    setRandomSourceHook(&hook);
    ASSERT_EQ(getRandomSourceHook(), &hook);

    EXPECT_EQ(randomInt(0, 0xFFFF), 0xABCD);
    EXPECT_EQ(hook.systemDraws, 10) << "randomInt keeps the tenth draw";

    hook.values = {0x7FFFFFFFu, 0xFFFFFFFFu, 25};
    EXPECT_EQ(systemRandom(), 0x7FFFFFFF);
    EXPECT_EQ(systemRandom(), 0x7FFFFFFF) << "a hook's draw is cut to random()'s 31 bits";
    EXPECT_EQ(seededRandomInt(10, 1), 1 + 25 % 10);

    // seedSystemRandom reseeds the hook's stream and throws five values away.
    hook.values = {0, 1, 2, 3, 4, 5, 6};
    seedSystemRandom(77);
    EXPECT_EQ(hook.seeds, (std::vector<std::uint32_t>{77}));
    EXPECT_EQ(randomInRange(0, 100), 5);

    setRandomSourceHook(nullptr);
    EXPECT_EQ(getRandomSourceHook(), nullptr);
}

TEST_F(RandomStreamTest, FloatAndPercentDraws)
{
    ListHook hook;
    setRandomSourceHook(&hook);
    struct FloatCase {
        float low, high;
        std::uint32_t draw;
        float expected;
    };
    const FloatCase floats[] = {
        {0.5f, 1.5f, 0, 0.5f},
        {0.5f, 1.5f, 1000, 1.5f},
        {0.5f, 1.5f, 1001, 0.5f},   // span + 1 = 1001: wraps
        {1.5f, 0.5f, 250, 0.75f},   // bounds in either order
        {-1.0f, 1.0f, 1500, 0.5f},
    };
    for (const FloatCase& c : floats) {
        hook.values = {c.draw};
        hook.next = 0;
        EXPECT_FLOAT_EQ(randomFloat3(c.low, c.high), c.expected) << c.low << ".." << c.high << " draw " << c.draw;
    }

    // n = draw mod 99001 + 1000; success when percent >= n / 1000.
    struct PercentCase {
        float percent;
        std::uint32_t draw;
        bool expected;
    };
    const PercentCase percents[] = {
        {0.0f, 0, false},     {0.999f, 0, false}, {1.0f, 0, true},      {50.0f, 49000, true},
        {50.0f, 49001, false}, {100.0f, 99000, true}, {99.999f, 99000, false}, {250.0f, 99000, true},
    };
    for (const PercentCase& c : percents) {
        hook.values = {c.draw};
        hook.next = 0;
        EXPECT_EQ(rollPercentChance(c.percent), c.expected) << c.percent << " draw " << c.draw;
    }
}

}  // namespace
