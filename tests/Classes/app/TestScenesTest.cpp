// The development screens: the string comparator stepping its samples and combining marks on
// taps, the monster-AI screen changing to the start-up scene only when the load answers 0, and
// the development log made once. These screens exist in debug builds only.

#ifndef NDEBUG

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/app/StartupScene.h"
#include "Classes/app/TestAIMstScene.h"
#include "Classes/app/TestCustomLabelTTFScene.h"
#include "Classes/app/TestStringComparatorScene.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/ui/CustomLabelTTF.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"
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

TEST_F(TestScenesTest, TheFittedLabelShowsItsOwnBoxOverTheBoxItWasGiven)
{
    writeImage("fill.png", 4, 4, spritescreen::kWhite);
    auto* scene = show(new TestCustomLabelTTFScene());
    CustomLabelTTF* label = scene->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), GameLayer::shared()->getLayer(TestCustomLabelTTFScene::kLayer));
    EXPECT_EQ(label->getZOrder(), 1);
    // Fifty digits at size 32 would need many lines: the font is made smaller to fit 96 points.
    EXPECT_LT(label->getFontSize(), 32);
    const engine::CCSize size = label->getContentSize();
    EXPECT_LE(size.height, 96.0f);
    EXPECT_GT(size.height, 0.0f);

    // Draw without the label, so the two boxes show on their own.
    label->setVisible(false);
    visitScene();
    glFinish();
    // Both boxes at opacity 96 from the box's origin; only the blue one beyond the label's size.
    const RGBA both = designPixel(102, 102);
    EXPECT_GT(both.r, 60);
    EXPECT_GT(both.b, 20);
    EXPECT_EQ(designPixel(90, 102).b, 0) << "nothing left of the box";
    if (size.height < 90.0f) {
        const RGBA blue = designPixel(150, 194);
        EXPECT_LT(blue.r, 30);
        EXPECT_GT(blue.b, 60);
    }
    EXPECT_EQ(designPixel(150, 200).b, 0) << "nothing below the box";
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
