// The development screens: the string comparator stepping its samples and combining marks on
// taps, the monster-AI screen changing to the start-up scene only when the load answers 0, and
// the development log made once. These screens exist in debug builds only.

#ifndef NDEBUG

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/app/StartupScene.h"
#include "Classes/app/TestAIMstScene.h"
#include "Classes/app/TestStringComparatorScene.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/util/debug/DebugLog.h"

#include "engine/CCDictionary.h"

#include <set>

namespace {

class TestScenesTest : public chrometest::ChromeSceneTest {};

TEST_F(TestScenesTest, SamplesWrapAfterTheLastTap)
{
    auto* scene = new TestStringComparatorScene();
    scene->setMode(2);
    show(scene);
    const std::string first = scene->getShownText();
    ASSERT_FALSE(first.empty());
    std::set<std::string> seen{first};
    for (int tap = 1; tap < TestStringComparatorScene::kSampleCount; ++tap) {
        EXPECT_TRUE(scene->onTouchEnded(nullptr, nullptr));
        seen.insert(scene->getShownText());
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(TestStringComparatorScene::kSampleCount)) << "95 different samples";
    EXPECT_NE(scene->getShownText(), first);
    scene->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(scene->getShownText(), first);
    EXPECT_EQ(scene->getIndex(), 0);
}

TEST_F(TestScenesTest, CombiningMarksStepThroughTheRangesAndWrap)
{
    auto* scene = new TestStringComparatorScene();
    scene->setMode(1);
    show(scene);
    const std::string& sentence = TestStringComparatorScene::sampleSentence();
    EXPECT_EQ(scene->getShownText(), sentence + "\xCC\x80");  // U+0300
    // 64 + 48 + 64 + 48 + 16 marks lead to the last range.
    for (int tap = 0; tap < 240; ++tap)
        scene->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(scene->getIndex(), 5);
    EXPECT_EQ(scene->getShownText(), sentence + "\xE3\x82\x99");  // U+3099
    scene->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(scene->getShownText(), sentence + "\xE3\x82\x9A");  // U+309A
    scene->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(scene->getIndex(), 0);
    EXPECT_EQ(scene->getShownText(), sentence + "\xCC\x80");
}

class AnsweringLoader : public MstDataLoader {
public:
    explicit AnsweringLoader(int answer) : m_answer(answer) {}
    int load() override { return m_answer; }
    const char* getMstKey() override { return "F_AI_MST"; }
    const char* getFileName() override { return "ai_test"; }
    const char* getDecodeKey() override { return "F_AI_MST"; }
    void readRecord(const picojson::object&) override {}

private:
    int m_answer;
};

TEST_F(TestScenesTest, MonsterAiScreenChangesOnlyAfterASuccessfulLoad)
{
    for (int answer : {1, 2, 0}) {
        SCOPED_TRACE(answer);
        AnsweringLoader loader(answer);
        TestAIMstScene::setLoaderForTesting(&loader);
        auto* scene = show(new TestAIMstScene());
        EXPECT_EQ(scene->getLoadResult(), answer);
        if (answer == 0) {
            EXPECT_GT(framesUntil([] { return dynamic_cast<StartupScene*>(running()) != nullptr; }), 0);
        } else {
            EXPECT_EQ(scene->getNextScene(), nullptr);
            frames(10);
            EXPECT_EQ(running(), scene);
        }
        TestAIMstScene::setLoaderForTesting(nullptr);
    }
}

TEST(DebugLogTest, MadeOnceEmpty)
{
    DebugLog* log = DebugLog::shared();
    EXPECT_EQ(log, DebugLog::shared());
    EXPECT_EQ(log->getCount(), 0);
    ASSERT_NE(log->getEntries(), nullptr);
    EXPECT_EQ(log->getEntries()->count(), 0u);
}

} // namespace

#endif
