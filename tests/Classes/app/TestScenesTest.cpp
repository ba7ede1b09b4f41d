// The development screens: the string comparator stepping its samples and combining marks on
// taps, the monster-AI screen changing to the start-up scene only when the load answers 0, the
// fitted TrueType label beside its boxes, the banner strip, and the development log made once.
// These screens exist in debug builds only.

#ifndef NDEBUG

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/app/StartupScene.h"
#include "Classes/app/TestAIMstScene.h"
#include "Classes/app/TestCustomLabelTTFScene.h"
#include "Classes/app/TestStringComparatorScene.h"
#include "Classes/data/DataMstManager.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/net/KeyTable.h"
#include "Classes/home/BannerScrlList.h"
#include "Classes/home/BannerMstList.h"
#include "Classes/home/TestBannerListScene.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/CustomLabelTTF.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/util/debug/DebugLog.h"

#include "engine/CCDictionary.h"
#include "tests/support/MstFileWriter.h"

#include <filesystem>
#include <set>

using testsupport::RGBA;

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

// The banner master written as the content server serves it: rows encrypted one a line under a
// generated test key, installed as version 1 and indexed by the table.
class BannerMasterFile {
public:
    explicit BannerMasterFile(const std::string& folder)
    {
        EXPECT_TRUE(m_writer.loadKeys(folder, {"F_BANNER_MST"}));
        BannerMstList::registerTable();
        DataMstManager::shared()->registerLoaders();
        DataMstManager::shared()->setLoaderVersion("F_BANNER_MST", 1);
    }
    ~BannerMasterFile()
    {
        BannerMstList::shared()->resetIndex();
        DataMstManager::shared()->setLoaderVersion("F_BANNER_MST", 0);
        KeyTable::clear();
    }
    // One banner a row: id, category 1, order = id, picture, listed for this platform.
    bool write(int count)
    {
        std::vector<std::string> rows;
        for (int i = 1; i <= count; ++i)
            rows.push_back(R"({"fSxqkF10":)" + std::to_string(i) + R"(,"w2A76noc":1,"Z0EN6jSh":)" +
                           std::to_string(i) + R"(,"T4o9heqC":"1","6Dgaqir0":"image/banner/banner_)" +
                           std::to_string(i) + R"(.png"})");
        const std::string path = DataMstManager::shared()->localMstPath("F_BANNER_MST");
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        testsupport::MstFileWriter::write(path, m_writer.file("F_BANNER_MST", rows));
        BannerMstList::shared()->resetIndex();
        return BannerMstList::shared()->load() == 0;
    }

private:
    testsupport::MstFileWriter m_writer;
};

TEST_F(TestScenesTest, TheBannerStripShowsFiveDifferentBannersCentredAndFollowsADrag)
{
    // Seven banners of 300 x 120 in colours of their own.
    const RGBA colours[] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255},   {255, 255, 0, 255},
                            {0, 255, 255, 255}, {255, 0, 255, 255}, {255, 128, 0, 255}};
    for (int i = 1; i <= 7; ++i)
        writeImage("image/banner/banner_" + std::to_string(i) + ".png", 300, 120, colours[i - 1]);
    BannerMasterFile master(data.path());
    ASSERT_TRUE(master.write(7));
    ASSERT_EQ(BannerMstList::shared()->getBannerIds().size(), 7u);

    auto* scene = show(new TestBannerListScene());
    BannerScrlList* list = scene->getBannerList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getCount(), 5u);
    std::set<int> ids;
    for (unsigned int i = 0; i < list->getCount(); ++i)
        ids.insert(static_cast<BannerScrlObj*>(list->getObjectAt(i))->getBanner()->getBannerId());
    EXPECT_EQ(ids.size(), 5u) << "five different banners";

    // The strip is the first picture at two thirds of its size, centred in the window.
    const engine::CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    const engine::CCRect area = list->getViewArea();
    EXPECT_FLOAT_EQ(area.size.width, 200.0f);
    EXPECT_FLOAT_EQ(area.size.height, 80.0f);
    EXPECT_FLOAT_EQ(area.origin.x + area.size.width / 2, win.width / 2);
    EXPECT_FLOAT_EQ(area.origin.y + area.size.height / 2, win.height / 2);
    EXPECT_EQ(list->getLayerIndex(), TestBannerListScene::kLayer);

    auto* firstCell = static_cast<BannerScrlObj*>(list->getObjectAt(0));
    visitScene();
    glFinish();
    const RGBA centre = designPixel(win.width / 2, win.height / 2);
    EXPECT_TRUE(isColour(centre, colours[firstCell->getBanner()->getBannerId() - 1]));

    // A drag to the left scrolls the strip and the pictures with it; the touch holds the strip.
    const float startX = firstCell->getSprite()->getPositionX();
    finger.began(win.width / 2, win.height / 2);
    EXPECT_TRUE(list->isHeld());
    EXPECT_EQ(list->getTouchedItem(), firstCell);
    finger.moved(win.width / 2 - 40, win.height / 2);
    finger.moved(win.width / 2 - 80, win.height / 2);
    finger.ended(win.width / 2 - 80, win.height / 2);
    frames(2);
    EXPECT_GT(list->getScrollX(), 0.0f);
    EXPECT_LT(firstCell->getSprite()->getPositionX(), startX);

    // Entering again builds a new strip on a cleared layer; fewer banners give fewer items.
    ASSERT_TRUE(master.write(3));
    scene->initialize();
    ASSERT_NE(scene->getBannerList(), nullptr);
    EXPECT_EQ(scene->getBannerList()->getCount(), 3u);
    EXPECT_EQ(GameLayer::shared()->getLayer(TestBannerListScene::kLayer)->getChildrenCount(), 3u);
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
