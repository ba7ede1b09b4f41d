#include "Classes/util/random/RandomNumbers.h"
#include "Classes/util/random/XorShiftRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { setRandomSourceForTesting(nullptr); }

    // Every draw answers the next value of the list, round and round; counts the draws.
    void forceDraws(std::vector<std::uint32_t> values)
    {
        draws = 0;
        setRandomSourceForTesting([this, values] { return values[static_cast<std::size_t>(draws++) % values.size()]; });
    }
    int draws = 0;
};

TEST_F(RandomTest, XorShiftStepAndSavedState)
{
    XorShiftRandom generator(4, 1, 2, 3);
    EXPECT_EQ(generator.next(), 2061u);
    const std::uint32_t* state = generator.getState();
    EXPECT_EQ(std::vector<std::uint32_t>(state, state + 4), (std::vector<std::uint32_t>{2061, 2, 3, 4}));

    const std::vector<std::uint32_t> saved(state, state + 4);
    std::vector<std::uint32_t> sequence;
    for (int i = 0; i < 5; ++i) sequence.push_back(generator.next());
    generator.setState(saved[0], saved[1], saved[2], saved[3]);
    for (std::uint32_t expected : sequence) EXPECT_EQ(generator.next(), expected);

    XorShiftRandom zero(0, 0, 0, 0);
    EXPECT_EQ(zero.next(), 0u);
    EXPECT_EQ(zero.next(), 0u);
}

TEST_F(RandomTest, XorShiftRanges)
{
    XorShiftRandom a(4, 1, 2, 3);
    EXPECT_EQ(a.nextInt(5, 5), 5);
    EXPECT_EQ(a.getState()[0], 2061u);  // still advanced

    XorShiftRandom full(4, 1, 2, 3);
    XorShiftRandom twin(4, 1, 2, 3);
    EXPECT_EQ(static_cast<std::uint32_t>(full.nextInt(0, -1)), twin.next() % 0xFFFFFFFFu);
    XorShiftRandom b(4, 1, 2, 3);
    EXPECT_EQ(b.nextInt(-10, 10), -10 + static_cast<int>(2061u % 21u));
    XorShiftRandom c(4, 1, 2, 3);
    const int wide = c.nextInt(INT_MIN, INT_MAX);
    EXPECT_EQ(static_cast<std::uint32_t>(wide), 0x80000000u + 2061u);
}

TEST_F(RandomTest, StateFromText)
{
    XorShiftRandom generator(9, 9, 9, 9);
    EXPECT_FALSE(generator.setStateFromText("1:2:3", ":"));
    EXPECT_EQ(generator.getState()[0], 9u);
    EXPECT_TRUE(generator.setStateFromText("1:2:3:4:5", ":"));
    EXPECT_EQ(std::vector<std::uint32_t>(generator.getState(), generator.getState() + 4),
              (std::vector<std::uint32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(generator.setStateFromText("4294967295:x:99999999999:7", ":"));
    EXPECT_EQ(std::vector<std::uint32_t>(generator.getState(), generator.getState() + 4),
              (std::vector<std::uint32_t>{4294967295u, 0, 0, 7}));
}

TEST_F(RandomTest, DefaultSeedingNeverGivesAZeroWord)
{
    // The lowest draw makes every word 1, negated on every second draw.
    forceDraws({0});
    XorShiftRandom lowest;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lowest.getState()[i], 1u);
    forceDraws({0x7ffffffeu, 1});  // the word draw, then the sign draw
    XorShiftRandom negated;
    for (int i = 0; i < 4; ++i) EXPECT_NE(negated.getState()[i], 0u);
    setRandomSourceForTesting(nullptr);
    for (int n = 0; n < 200; ++n) {
        XorShiftRandom seeded;
        for (int i = 0; i < 4; ++i) ASSERT_NE(seeded.getState()[i], 0u);
    }
}

TEST_F(RandomTest, RandomIntKeepsTheTenthDrawWithinBothBounds)
{
    forceDraws({1, 2, 3, 4, 5, 6, 7, 8, 9, 13});
    EXPECT_EQ(randomInt(10, 1), 1 + 13 % 10);
    EXPECT_EQ(draws, 10);
    forceDraws({0xFFFFFFFFu});
    EXPECT_EQ(randomInt(1, 10), 1 + static_cast<int>(0xFFFFFFFFu % 10));
    EXPECT_EQ(randomInt(5, 5), 5);
    forceDraws({7});
    EXPECT_EQ(randomInt(INT_MIN, INT_MAX), INT_MIN + 7);

    setRandomSourceForTesting(nullptr);
    bool seen[11] = {};
    for (int i = 0; i < 2000; ++i) {
        const int v = randomInt(10, 1);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10);
        seen[v] = true;
        const int bit = randomInt(0, 1);
        ASSERT_TRUE(bit == 0 || bit == 1);
    }
    for (int v = 1; v <= 10; ++v) EXPECT_TRUE(seen[v]) << v;
}

TEST_F(RandomTest, SeededDrawsRepeatAfterReseeding)
{
    std::vector<int> first, second;
    ::srandom(1234);
    for (int i = 0; i < 20; ++i) first.push_back(seededRandomInt(100, -100));
    ::srandom(1234);
    for (int i = 0; i < 20; ++i) second.push_back(seededRandomInt(-100, 100));
    EXPECT_EQ(first, second);
    for (int v : first) {
        EXPECT_GE(v, -100);
        EXPECT_LE(v, 100);
    }
}

}  // namespace
