// The sort-and-filter settings screen pushed over a list screen and driven by fingers through
// the touch dispatcher: the tabs switch the pages (read back as pixels), the page shown last
// opens the next screen, filter buttons change only their own bit, back keeps the toggles and
// saves the list, a drag on a tall page scrolls it without toggling, and a page that fits has
// no scroll bar.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/data/SortFilter.h"
#include "Classes/data/SortFilterList.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/ScrollBar.h"
#include "Classes/ui/SortFilterButton.h"
#include "Classes/ui/SortFilterSettingScene.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/util/platform/PlatformHelpers.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <string>
#include <vector>

namespace {

using chrometest::RGBA;

constexpr RGBA kSortSheetColour{255, 0, 0, 255};
constexpr RGBA kCommonSheetColour{0, 255, 0, 255};

enum class FilterPanel { Equip, Quest };

class TestSortFilterScreen : public SortFilterSettingScene {
public:
    TestSortFilterScreen(int type, int sub, FilterPanel panel, float filterHeight)
        : m_type(type), m_sub(sub), m_panel(panel), m_filterHeight(filterHeight)
    {
    }
    int getFilterType() const override { return m_type; }
    int getFilterSub() const override { return m_sub; }
    void createSortButtons() override
    {
        // A green block where the filter page has its first button, to tell the pages apart.
        const int layer = getPageLayer(0);
        addSpriteFromFrame(sheetBatch("image/ui/common/common.png", layer), "block.png", 0, engine::CCPoint(0, 1),
                           20, 300, -1, -1);
        engine::CCNode* common = sheetBatch("image/ui/common/common.png", getLayerIndex(4));
        setDecideButton(addLayoutButton(getLayerIndex(4), common, kDecideId - 1, true, "decide_off", "decide_on", ""));
    }
    void createFilterButtons() override
    {
        const int layer = getPageLayer(1);
        if (m_panel == FilterPanel::Quest)
            createQuestStateFilter(layer);
        else
            createEquipTypeFilter(layer, sheetBatch("image/ui/sort/sort.png", layer));
    }
    // As the concrete screens do: the page shown sets its scrolling up afresh.
    void selectPage(int page) override
    {
        SortFilterSettingScene::selectPage(page);
        if (page == 1)
            setupPageScroll(getPageLayer(1), m_filterHeight);
    }

private:
    static engine::CCNode* sheetBatch(const char* sheet, int layer)
    {
        return getOrCreateBatchNode(sheet, LayoutCacheUtil::makeBatchNodeKey(sheet, layer, 0), layer, 0, 0);
    }

    int m_type;
    int m_sub;
    FilterPanel m_panel;
    float m_filterHeight;
};

class SortFilterSettingSceneTest : public chrometest::ChromeSceneTest {
protected:
    void SetUp() override
    {
        ChromeSceneTest::SetUp();
        SortFilterList::purgeShared();
        SortFilterSettingScene::setRememberedPage(0);
        writeSheet("image/ui/common/common", 256, 128, kCommonSheetColour,
                   {{"back_off.png", 0, 0, 80, 60},
                    {"back_on.png", 0, 0, 80, 60},
                    {"back_label.png", 0, 0, 40, 20},
                    {"decide_off.png", 0, 0, 200, 60},
                    {"decide_on.png", 0, 0, 200, 60},
                    {"block.png", 0, 0, 60, 60}});
        std::vector<spritescreen::SheetFrame> sort = {{"tab_bg.png", 0, 0, 10, 10},
                                                      {"tab_sort_off.png", 0, 0, 200, 60},
                                                      {"tab_sort_on.png", 0, 0, 200, 60},
                                                      {"tab_filter_off.png", 0, 0, 200, 60},
                                                      {"tab_filter_on.png", 0, 0, 200, 60},
                                                      {"line.png", 0, 0, 10, 4},
                                                      {"title_bg.png", 0, 0, 10, 4},
                                                      {"sort_btn2_1.png", 0, 0, 300, 60},
                                                      {"sort_btn2_2.png", 0, 0, 300, 60}};
        for (const char* kind : {"lshield", "hshield", "cap", "helmet", "clothes", "larmor", "harmor", "robe"})
            for (int state : {1, 2})
                sort.push_back({std::string("sort_btn_") + kind + "_" + std::to_string(state) + ".png", 0, 0, 70, 70});
        for (const char* label : {"current", "complete"})
            for (int state : {1, 2})
                sort.push_back(
                    {std::string("sort_label_sq_") + label + "_l" + std::to_string(state) + ".png", 0, 0, 40, 20});
        writeSheet("image/ui/sort/sort", 256, 128, kSortSheetColour, sort);
        writeLayoutTable("layout/sortfilter/layout_sort_filter",
                         "0,0,0,0,0,sort_filter_top_offset\n"
                         "0,0,0,0,0,sort_filter_btm_offset\n"
                         "0,150,640,600,0,sort_filter_scroll_area\n"
                         "620,150,10,600,0,sort_filter_scroll_bar\n"
                         "20,240,300,30,20,filter_index_line_type_label\n"
                         "20,280,600,4,0,filter_index_line_type,line.png\n"
                         "20,300,70,70,0,filter_btn_type\n"
                         "20,200,600,4,0,filter_quest_state_title_bg,title_bg.png\n"
                         "20,210,300,30,20,filter_quest_state_title\n"
                         "20,300,300,60,0,filter_quest_state_btn\n");
        writeText("layout/sortfilter/layout_sort_filter_top.csv",
                  "0,0,640,100,0,sort_filter_top_tab_bg,tab_bg.png\n"
                  "10,20,80,60,0,sort_filter_top_btn_back_off,back_off.png\n"
                  "10,20,80,60,0,sort_filter_top_btn_back_on,back_on.png\n"
                  "30,40,40,20,0,sort_filter_top_btn_back_label,back_label.png\n"
                  "100,20,200,60,0,sort_filter_top_tab_sort_off,tab_sort_off.png\n"
                  "100,20,200,60,0,sort_filter_top_tab_sort_on,tab_sort_on.png\n"
                  "320,20,200,60,0,sort_filter_top_tab_filter_off,tab_filter_off.png\n"
                  "320,20,200,60,0,sort_filter_top_tab_filter_on,tab_filter_on.png\n");
        writeText("layout/sortfilter/layout_sort_filter_bottom.csv",
                  "220,860,200,60,0,decide_off,decide_off.png\n"
                  "220,860,200,60,0,decide_on,decide_on.png\n");
        opener = start();
    }
    void TearDown() override
    {
        SortFilterSettingScene::setRememberedPage(0);
        SortFilterList::purgeShared();
        ChromeSceneTest::TearDown();
    }

    TestSortFilterScreen* open(int type, int sub = 0, FilterPanel panel = FilterPanel::Equip,
                               float filterHeight = 500.0f)
    {
        auto* screen = new TestSortFilterScreen(type, sub, panel, filterHeight);
        opener->pushScene(screen, false);
        TestSortFilterScreen* shown = waitFor<TestSortFilterScreen>();
        frames(20);
        return shown;
    }
    // Taps the button at its middle (design points).
    void tapButton(SpriteButton* button, float width, float height)
    {
        finger.tap(button->getX() + width / 2, button->getY() + height / 2);
        frame();
    }
    SortFilterButton* filterButton(TestSortFilterScreen* screen, unsigned int index)
    {
        return static_cast<SortFilterButton*>(screen->getFilterButtons()->objectAtIndex(index));
    }
    void leaveWithBack(TestSortFilterScreen* screen)
    {
        tapButton(screen->getLeaveButton(), 80, 60);
        ASSERT_TRUE(screen->isLeaving());
        ASSERT_GT(framesUntil([this] { return running() == opener; }), 0);
    }

    chrometest::OpenerScene* opener = nullptr;
};

TEST_F(SortFilterSettingSceneTest, TheFilterTabShowsItsPageAndTheNextScreenOpensOnIt)
{
    TestSortFilterScreen* screen = open(230);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getSortTab(), nullptr);
    EXPECT_EQ(screen->getSortTab()->getState(), 1);
    EXPECT_EQ(screen->getFilterTab()->getState(), 0);
    EXPECT_TRUE(isColour(designPixel(40, 320), kCommonSheetColour)) << "the sort page is shown";

    tapButton(screen->getFilterTab(), 200, 60);
    EXPECT_EQ(SortFilterSettingScene::getRememberedPage(), 1);
    EXPECT_EQ(screen->getFilterTab()->getState(), 1);
    EXPECT_EQ(screen->getSortTab()->getState(), 0);
    EXPECT_TRUE(isColour(designPixel(40, 320), kSortSheetColour)) << "the filter page is shown";
    leaveWithBack(screen);

    // Another list opens on the filter page too.
    TestSortFilterScreen* next = open(240, 2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getFilterTab()->getState(), 1);
    EXPECT_EQ(next->getSortTab()->getState(), 0);
    EXPECT_TRUE(isColour(designPixel(40, 320), kSortSheetColour));
    tapButton(next->getSortTab(), 200, 60);
    EXPECT_EQ(SortFilterSettingScene::getRememberedPage(), 0);
    EXPECT_TRUE(isColour(designPixel(40, 320), kCommonSheetColour));
}

TEST_F(SortFilterSettingSceneTest, TheScreenBelowStopsScrollingSlidingAndDrawingUntilTheLayersAreReleased)
{
    // The opener's layer range is layer 1; a blue mark there shows whether it is drawn.
    constexpr RGBA kBelowBlue{0, 0, 255, 255};
    ASSERT_NE(addFillSprite(1, engine::ccColor3B{0, 0, 255}, 5, 255, 300, 500, 40, 40), nullptr);
    ScrlLayer* below = GameLayer::shared()->getLayer(1);
    TestSortFilterScreen* screen = open(230);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(below->isScrollEnabled());
    EXPECT_FALSE(below->isSlideEnabled());
    EXPECT_FALSE(below->isVisible());
    EXPECT_FALSE(isColour(designPixel(320, 520), kBelowBlue));

    leaveWithBack(screen);
    frames(5);
    EXPECT_TRUE(below->isScrollEnabled());
    EXPECT_TRUE(below->isSlideEnabled());
    EXPECT_TRUE(below->isVisible());
    EXPECT_TRUE(isColour(designPixel(320, 520), kBelowBlue));
}

TEST_F(SortFilterSettingSceneTest, TogglesChangeOnlyTheirOwnBitAndBackKeepsThemAndSaves)
{
    SortFilter* record = SortFilterList::findOrAddFilter(SortFilterList::shared(), 230, 0);
    record->setValueAt(0x10000 | 0x40000 | 0x5, 1);
    record->setValueAt(7, 2);
    SortFilterSettingScene::setRememberedPage(1);
    TestSortFilterScreen* screen = open(230);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getSortFilter(), record) << "one record for every screen of the list";
    ASSERT_EQ(screen->getFilterButtons()->count(), 8u);
    std::vector<int> states;
    for (unsigned int i = 0; i < 8; ++i)
        states.push_back(filterButton(screen, i)->getState());
    EXPECT_EQ(states, (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(filterButton(screen, 5)->getButtonId(), screen->getButtonIdBase() + 22);
    EXPECT_EQ(filterButton(screen, 5)->getFilterValue(), 0x200000);

    tapButton(filterButton(screen, 1), 70, 70);
    EXPECT_EQ(filterButton(screen, 1)->getState(), 1);
    EXPECT_EQ(record->getValueAt(1), 0x10000 | 0x20000 | 0x40000 | 0x5);
    tapButton(filterButton(screen, 0), 70, 70);
    EXPECT_EQ(filterButton(screen, 0)->getState(), 0);
    EXPECT_EQ(record->getValueAt(1), 0x20000 | 0x40000 | 0x5);
    EXPECT_EQ(record->getValueAt(2), 7);
    screen->setFilterOrder(0);
    EXPECT_EQ(record->getOrder(), 0);

    tapButton(screen->getLeaveButton(), 80, 60);
    ASSERT_TRUE(screen->isLeaving());
    // Taps while the screen slides out change nothing.
    tapButton(filterButton(screen, 4), 70, 70);
    EXPECT_EQ(record->getValueAt(1), 0x20000 | 0x40000 | 0x5);
    ASSERT_GT(framesUntil([this] { return running() == opener; }), 0);
    EXPECT_EQ(record->getFlag(), 1);
    EXPECT_EQ(loadUserDefault(SortFilterList::kDefaultsKey).value_or(""),
              "230:0:8:0:0_" + std::to_string(0x20000 | 0x40000 | 0x5) + "_7:1");
}

TEST_F(SortFilterSettingSceneTest, DecideAlsoSavesAndSelectAllAndClearAllSetEveryButton)
{
    SortFilterSettingScene::setRememberedPage(1);
    TestSortFilterScreen* screen = open(350);
    ASSERT_NE(screen, nullptr);
    SortFilter* record = screen->getSortFilter();
    record->setValueAt(9, 3);
    screen->applyFilterButtons(true);
    EXPECT_EQ(record->getValueAt(1), 0xFF0000);
    for (unsigned int i = 0; i < 8; ++i)
        EXPECT_EQ(filterButton(screen, i)->getState(), 1);
    screen->applyFilterButtons(false);
    EXPECT_EQ(record->getValues(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(filterButton(screen, 7)->getState(), 0);

    ASSERT_NE(screen->getDecideButton(), nullptr);
    tapButton(screen->getDecideButton(), 200, 60);
    ASSERT_TRUE(screen->isLeaving());
    ASSERT_GT(framesUntil([this] { return running() == opener; }), 0);
    EXPECT_EQ(record->getFlag(), 0);
    EXPECT_EQ(loadUserDefault(SortFilterList::kDefaultsKey).value_or(""), "350:0:8:1:0_0_0_0:0");
}

TEST_F(SortFilterSettingSceneTest, LeavingThroughTheFooterSavesTheList)
{
    writeFooterResources();
    TestSortFilterScreen* screen = open(280);
    ASSERT_NE(screen, nullptr);
    screen->setupFooter();
    ASSERT_TRUE(GameLayer::shared()->hasFooter());
    screen->getSortFilter()->setValueAt(4, 1);
    EXPECT_FALSE(loadUserDefault(SortFilterList::kDefaultsKey).has_value());
    EXPECT_FALSE(screen->handleFooterMenu(screen->getLeaveButton())) << "not a footer button";
    EXPECT_FALSE(loadUserDefault(SortFilterList::kDefaultsKey).has_value());
    ASSERT_TRUE(screen->handleFooterMenu(UIFooter::shared()->getButton(1)));
    EXPECT_EQ(loadUserDefault(SortFilterList::kDefaultsKey).value_or(""), "280:0:8:1:0_4:0");
}

TEST_F(SortFilterSettingSceneTest, APageThatFitsHasNoBarAndATallerOneGetsAFreshOne)
{
    TestSortFilterScreen* screen = open(230);
    ASSERT_NE(screen, nullptr);
    const int sortPage = screen->getPageLayer(0);
    ScrlLayer* layer = GameLayer::shared()->getLayer(sortPage);
    EXPECT_EQ(screen->getPageScrollBar(), nullptr) << "the filter page of 500 fits the area of 600";

    screen->setupPageScroll(sortPage, 900);
    ScrollBar* first = screen->getPageScrollBar();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(layer->getScrollBar(), first);
    EXPECT_FLOAT_EQ(layer->getMaximum().y, 300);

    screen->setupPageScroll(sortPage, 600);
    EXPECT_EQ(screen->getPageScrollBar(), nullptr);
    EXPECT_EQ(layer->getScrollBar(), nullptr);

    screen->setupPageScroll(sortPage, 1000);
    ASSERT_NE(screen->getPageScrollBar(), nullptr);
    EXPECT_FLOAT_EQ(layer->getMaximum().y, 400);

    // The filter page scrolls over its extra height too.
    screen->setFilterExtraHeight(50);
    screen->setupPageScroll(screen->getPageLayer(1), 700);
    ASSERT_NE(screen->getPageScrollBar(), nullptr);
    EXPECT_FLOAT_EQ(GameLayer::shared()->getLayer(screen->getPageLayer(1))->getMaximum().y, 150);
}

TEST_F(SortFilterSettingSceneTest, ADragOnATallFilterPageScrollsItWithoutToggling)
{
    SortFilterSettingScene::setRememberedPage(1);
    TestSortFilterScreen* screen = open(230, 0, FilterPanel::Equip, 1400);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getPageScrollBar(), nullptr);
    SortFilterButton* button = filterButton(screen, 2);
    finger.began(button->getX() + 35, button->getY() + 35);
    for (int step = 1; step <= 6; ++step) {
        finger.moved(button->getX() + 35, button->getY() + 35 - 30.0f * static_cast<float>(step));
        frame();
    }
    finger.ended(button->getX() + 35, button->getY() + 35 - 180.0f);
    frame();
    EXPECT_EQ(button->getState(), 0);
    EXPECT_EQ(screen->getSortFilter()->getValueAt(1), 0);
    EXPECT_NE(GameLayer::shared()->getLayer(screen->getPageLayer(1))->getScrollY(), 0.0f);

    // Back at the top of the still scrolling page, a plain tap toggles.
    frames(30);
    GameLayer::shared()->getLayer(screen->getPageLayer(1))->init();
    screen->setupPageScroll(screen->getPageLayer(1), 1400);
    ASSERT_NE(screen->getPageScrollBar(), nullptr);
    tapButton(button, 70, 70);
    EXPECT_EQ(button->getState(), 1);
    EXPECT_EQ(screen->getSortFilter()->getValueAt(1), 0x40000);
}

TEST_F(SortFilterSettingSceneTest, QuestStateButtonsStartFromGroupOne)
{
    SortFilterList::findOrAddFilter(SortFilterList::shared(), 1402, 0)->setValueAt(2, 1);
    SortFilterSettingScene::setRememberedPage(1);
    TestSortFilterScreen* screen = open(1402, 0, FilterPanel::Quest);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getFilterButtons()->count(), 2u);
    SortFilterButton* current = filterButton(screen, 0);
    SortFilterButton* complete = filterButton(screen, 1);
    EXPECT_EQ(current->getState(), 0);
    EXPECT_EQ(complete->getState(), 1);
    EXPECT_EQ(current->getButtonId(), screen->getButtonIdBase() + 41);
    EXPECT_EQ(complete->getButtonId(), screen->getButtonIdBase() + 42);
    EXPECT_FLOAT_EQ(complete->getX() - current->getX(), 324);
    EXPECT_EQ(complete->getFilterGroup(), 1);
    tapButton(current, 300, 60);
    EXPECT_EQ(screen->getSortFilter()->getValueAt(1), 3);
    tapButton(complete, 300, 60);
    EXPECT_EQ(screen->getSortFilter()->getValueAt(1), 1);
}

} // namespace
