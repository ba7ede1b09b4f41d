#include "tests/Classes/ui/SpriteScreenTest.h"
#include "tests/Classes/ui/UnitMotionFixtures.h"

#include "Classes/app/EdgeAnimeCgs.h"
#include "Classes/app/EdgeAnimeList.h"
#include "Classes/util/LogSink.h"

#include "engine/CCArray.h"
#include "engine/CCString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UnitMotionProbe : public EdgeAnime {
public:
    void update(float) override {}
};

class UnitMotionTest : public spritescreen::SpriteScreenTest {
protected:
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        anime = new UnitMotionProbe();
        LogSink::setListener([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override
    {
        LogSink::setListener(nullptr);
        anime->release();
        SpriteScreenTest::TearDown();
    }
    UnitMotionProbe* anime = nullptr;
    std::vector<std::string> logLines;
};

TEST(UnitMotionNames, MotionWordsAndFileNames)
{
    const struct {
        int motion;
        const char* word;
    } cases[] = {{1, "idle"}, {3, "atk"}, {11, "standby"}, {19, "super_limit_atk_before"}, {0, ""}, {20, ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(motionTypeName(c.motion), c.word) << c.motion;
    EXPECT_EQ(getUnitMotionFileName(100012, 3), "unit_atk_cgs_100012.csv");
    EXPECT_EQ(getUnitMotionFileName(5, 42), "unit__cgs_5.csv");
}

TEST_F(UnitMotionTest, LoadedMotionsAreStoredUnderTheirIdsAndTheFirstPlays)
{
    writeText("unit_idle_cgs_7.csv", unitmotionfixture::kIdleRows);
    writeText("unit_atk_cgs_7.csv", "1,0,0,2\n2,0,0,3\n");
    EXPECT_EQ(anime->getOpacity(), 255);
    EXPECT_FALSE(anime->isFlipX());

    ASSERT_TRUE(EdgeAnime::loadUnitMotion(7, anime, 1, 0, 0));
    ASSERT_TRUE(EdgeAnime::loadUnitMotion(7, anime, 3, 2, 4));
    EXPECT_FALSE(EdgeAnime::loadUnitMotion(7, anime, 6, 0, 0)) << "no dying file";
    EXPECT_FALSE(EdgeAnime::loadUnitMotion(8, anime, 1, 0, 0)) << "another unit's file";
    EXPECT_FALSE(anime->hasAnimation(6));

    EdgeAnimeCgs* idle = anime->getCgs(1);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(anime->getCurrentCgs(), idle) << "the first motion added plays";
    EXPECT_EQ(anime->getCurrentAnimationId(), 1);
    // The carriage return ends its row, the blank row is no frame, the row without a line feed
    // is not read.
    ASSERT_EQ(idle->getFrames().size(), 2u);
    const EdgeAnimeCgsFrame& first = idle->getFrames()[0];
    EXPECT_EQ(first.getCellGroup(), 3);
    EXPECT_FLOAT_EQ(first.getOffsetX(), 1.5f);
    EXPECT_FLOAT_EQ(first.getOffsetY(), -2.0f);
    EXPECT_EQ(first.getDuration(), 4);
    EXPECT_FLOAT_EQ(idle->getFrames()[1].getOffsetY(), 0.25f);
    EXPECT_EQ(idle->getLength(), 10);
    EXPECT_EQ(idle->getLoopMode(), 0);
    EXPECT_EQ(idle->getLoopCount(), 0) << "a loop count of 0 leaves the sequence's own";

    EdgeAnimeCgs* attack = anime->getCgs(3);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->getLoopMode(), 2) << "the play mode is the end mode";
    EXPECT_EQ(attack->getLoopCount(), 4);
    EXPECT_EQ(attack->getLength(), 5);

    // Loading a motion again replaces the stored sequence; the current one follows its id.
    ASSERT_TRUE(EdgeAnime::loadUnitMotion(7, anime, 1, 1, -1));
    EXPECT_NE(anime->getCgs(1), idle);
    EXPECT_EQ(anime->getCurrentCgs(), anime->getCgs(1));
    EXPECT_EQ(anime->getCgs(1)->getLoopMode(), 1);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(UnitMotionTest, AnUnreadableOffsetFailsTheWholeMotionWithOneLogLine)
{
    writeText("unit_win_cgs_9.csv", unitmotionfixture::kBrokenRows);
    EXPECT_FALSE(EdgeAnime::loadUnitMotion(9, anime, 10, 0, 0));
    EXPECT_FALSE(anime->hasAnimation(10));
    EXPECT_EQ(anime->getCurrentCgs(), nullptr);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("row 2"), std::string::npos) << logLines[0];

    EXPECT_FALSE(EdgeAnime::loadUnitMotion(9, nullptr, 10, 0, 0)) << "no animation, nothing read";
}

TEST(UnitMotionRows, OffsetsMustBeWholeNumbersWhileCountsReadLeadingDigits)
{
    const struct {
        const char* row;
        bool readable;
        int group;
        int duration;
    } cases[] = {
        {"4, 2.5 ,-1e1,7", true, 4, 7},
        {"+4,+1,2,3x", true, 4, 3},
        {"x,0,0,", true, 0, 0},
        {"1,2", false, 0, 0},
        {"1,,0,2", false, 0, 0},
        {"1,inf,0,2", false, 0, 0},
        {"1,nan,0,2", false, 0, 0},
        {"1,2px,0,2", false, 0, 0},
        {"1,1e999,0,2", false, 0, 0},
    };
    for (const auto& c : cases) {
        engine::CCArray* rows = engine::CCArray::create();
        rows->addObject(engine::CCString::create(c.row));
        EdgeAnimeCgs* cgs = EdgeAnimeCgs::create(rows);
        ASSERT_EQ(cgs != nullptr, c.readable) << c.row;
        if (!cgs)
            continue;
        ASSERT_EQ(cgs->getFrames().size(), 1u) << c.row;
        EXPECT_EQ(cgs->getFrame(0)->getCellGroup(), c.group) << c.row;
        EXPECT_EQ(cgs->getFrame(0)->getDuration(), c.duration) << c.row;
        EXPECT_EQ(cgs->getFrame(1), nullptr);
        EXPECT_EQ(cgs->getFrame(-1), nullptr);
    }
}

}  // namespace
