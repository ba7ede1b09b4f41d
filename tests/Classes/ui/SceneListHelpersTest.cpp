// The small tests list screens share, single master rows read from a file, and the shared
// layers asked as one.

#include "Classes/app/EdgeAnimeList.h"
#include "Classes/battle/units/MonsterUnit.h"
#include "Classes/data/mst/TickerLogCategoryMstList.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/shop/StoreMessageWindow.h"
#include "Classes/ui/BlinkActions.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/LayoutNodeHelpers.h"
#include "Classes/ui/SceneListHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/unit/UnitInfoBase.h"
#include "Classes/util/platform/PlatformHelpers.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionManager.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include "tests/Classes/ui/LayerTestSupport.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"

#include <fstream>

using engine::CCPoint;
using engine::CCRect;
using layertest::kScreenHeight;
using layertest::kScreenWidth;

TEST(SceneListHelpers, RectAndBitTests)
{
    const CCRect rect(10, 20, 30, 40);
    EXPECT_TRUE(isPointInRect(CCPoint(40, 30), rect));   // right edge
    EXPECT_TRUE(isPointInRect(CCPoint(10, 60), rect));   // bottom-left corner of the far edge
    EXPECT_FALSE(isPointInRect(CCPoint(40.5f, 30), rect));
    EXPECT_FALSE(isPointInRect(CCPoint(9.9f, 30), rect));

    EXPECT_TRUE(isBitSet(63, std::uint64_t{1} << 63));
    EXPECT_FALSE(isBitSet(64, ~std::uint64_t{0}));
    EXPECT_FALSE(isBitSet(-1, ~std::uint64_t{0}));
    EXPECT_TRUE(isKindOneOrSix(1));
    EXPECT_TRUE(isKindOneOrSix(6));
    EXPECT_FALSE(isKindOneOrSix(3));

    for (int kind = 0; kind <= 6; ++kind) {
        EXPECT_TRUE(matchesFiveKindBits(kind, 0)) << kind;
        EXPECT_EQ(matchesFiveKindBits(kind, 0x10), kind == 5) << kind;
    }
    EXPECT_TRUE(matchesFiveKindBits(1, 0x3));
    for (int state : {0, 1}) {
        EXPECT_TRUE(matchesLibraryStateBits(state, 0));
        EXPECT_TRUE(matchesLibraryStateBits(state, 3));
        EXPECT_EQ(matchesLibraryStateBits(state, 1), state == 1);
        EXPECT_EQ(matchesLibraryStateBits(state, 2), state == 0);
    }
    EXPECT_TRUE(matchesFiveKindBits(2, 0x3));
}

TEST(SceneListHelpers, PathsAndStoredSettings)
{
    EXPECT_EQ(fileNameFromPath("image/ui/sort.plist"), "sort.plist");
    EXPECT_EQ(fileNameFromPath("sort.plist"), "sort.plist");

    testsupport::TempDir root;
    engine::platform::setWritableDataRoot(root.path());
    engine::platform::PlatformUserDefaults::resetStandard();
    saveUserDefault("tab_a", "none");
    saveUserDefault("tab_b", "");
    saveUserDefault("tab_c", "2");
    EXPECT_FALSE(isUserDefaultSet("tab_a"));
    EXPECT_FALSE(isUserDefaultSet("tab_b"));
    EXPECT_TRUE(isUserDefaultSet("tab_c"));
    EXPECT_FALSE(isUserDefaultSet("tab_never"));
    engine::platform::PlatformUserDefaults::resetStandard();
    engine::platform::setWritableDataRoot("");
}

TEST(SceneListHelpers, MasterRowsOutsideTheFileAreRefused)
{
    testsupport::TempDir dir;
    const std::string path = dir.path() + "/rows.txt";
    std::ofstream(path, std::ios::binary) << "alpha\nbravo-row\n";

    std::string row;
    EXPECT_TRUE(readMstRecord(path, 6, 9, row));
    EXPECT_EQ(row, "bravo-row");
    struct Case {
        std::uint32_t offset, length;
    } refused[] = {{6, 20}, {100, 1}, {0xFFFFFFF0u, 0x20}, {0, 0}, {0, 0xFFFFFFFFu}};
    for (const Case& c : refused) {
        EXPECT_FALSE(readMstRecord(path, c.offset, c.length, row)) << c.offset << "+" << c.length;
        EXPECT_TRUE(row.empty());
    }
    EXPECT_FALSE(readMstRecord(dir.path() + "/missing.txt", 0, 1, row));
}

namespace {

class SharedLayerHelpersTest : public layertest::LayerScreenTest {};

// Moves one point right per update, so a started update shows on the node.
class SceneListStepNode : public UpdateFlagNode {
public:
    static SceneListStepNode* create()
    {
        auto* node = new SceneListStepNode();
        node->init();
        node->autorelease();
        return node;
    }
    void update(float) override { setPositionX(getPositionX() + 1.0f); }
};

} // namespace

TEST_F(SharedLayerHelpersTest, LayersAnsweredAsOne)
{
    runScene();
    GameLayer* layers = GameLayer::shared();
    engine::CCNode* node = engine::CCNode::create();
    EXPECT_EQ(layers->findLayerOfNode(node), nullptr);
    layers->addChildToLayer(7, 0, node);
    EXPECT_EQ(layers->findLayerOfNode(node), layers->getLayer(7));

    EXPECT_FALSE(layers->isAnyLayerAnimating());
    EXPECT_TRUE(layers->isLayerAtHome(7));
    layers->getLayer(40)->runAction(engine::CCMoveTo::create(1.0f, CCPoint(100, 0)));
    EXPECT_TRUE(layers->isAnyLayerAnimating());
    frames(30);
    EXPECT_FALSE(layers->isLayerAtHome(40));
    layers->getLayer(40)->stopAllActions();

    layers->getLayer(9)->setVerticalLength(200.0f);
    layers->getLayer(9)->startAutoScroll(CCPoint(0, 5), CCPoint(0, 150));
    ASSERT_TRUE(layers->getLayer(9)->isAutoScrolling());
    layers->resetAllScrolls();
    EXPECT_FALSE(layers->getLayer(9)->isAutoScrolling());
}

TEST_F(SharedLayerHelpersTest, NodeListsAndHolders)
{
    EXPECT_EQ(getDesignScreenSize(9).height, 1024.0f);
    EXPECT_EQ(getDesignScreenSize(4).height, 960.0f);
    EXPECT_EQ(getDesignScreenSize(0).height, 1136.0f);
    EXPECT_EQ(getDesignScreenSize(0).width, 640.0f);

    engine::CCSprite* parts[6];
    engine::CCNode* asNodes[6];
    for (int i = 0; i < 6; ++i) {
        parts[i] = engine::CCSprite::create();
        asNodes[i] = parts[i];
    }
    SixPartHolder holder;
    holder.setOpacityValue(128.0f);
    UserState::shared()->setScreenKind(9);
    holder.setup(3, asNodes, 100.0f, 50.0f, 20.0f);
    EXPECT_EQ(holder.getOffsetX(), 90.0f);
    EXPECT_EQ(holder.getOffsetY(), 49.0f);
    EXPECT_EQ(holder.getOffsetZ(), 15.0f);
    EXPECT_EQ(parts[0]->getOpacity(), 255);
    EXPECT_EQ(parts[5]->getOpacity(), 128);
    EXPECT_EQ(parts[2]->getAnchorPoint().x, 0.5f);
    UserState::shared()->setScreenKind(0);
    holder.setup(3, asNodes, 100.0f, 50.0f, 20.0f);
    EXPECT_EQ(holder.getOffsetX(), 100.0f);

    engine::CCArray* list = engine::CCArray::create();
    engine::CCNode* node = engine::CCNode::create();
    node->setScale(1.5f);
    addDoubledNode(list, node);
    EXPECT_EQ(node->getScale(), 3.0f);
    setNodesVisible(list, false);
    EXPECT_FALSE(node->isVisible());

    engine::CCSprite* faded = engine::CCSprite::create();
    addHiddenNode(list, faded);
    EXPECT_FALSE(faded->isVisible());
    EXPECT_EQ(faded->getOpacity(), 0);
    EXPECT_EQ(list->count(), 2u);

    // Blinking twice with the same lists registers the node once in each.
    engine::CCArray* sceneList = engine::CCArray::create();
    startBlinking(faded, list, sceneList, false, 0.3f, 0.6f, 1.0f);
    startBlinking(faded, list, sceneList, false, 0.3f, 0.6f, 1.0f);
    EXPECT_EQ(list->count(), 2u);
    EXPECT_EQ(sceneList->count(), 1u);
    EXPECT_EQ(faded->getActionManager()->numberOfRunningActionsInTarget(faded), 1u);
    faded->stopAllActions();  // it never joins a scene that would clean it up

    runScene();
    GameLayer::shared()->addChildToLayer(3, 0, node);
    engine::CCNode* child = engine::CCNode::create();
    node->addChild(child);
    child->runAction(engine::CCMoveBy::create(0.1f, CCPoint(10, 0)));
    node->pauseSchedulerAndActions();
    child->pauseSchedulerAndActions();
    frames(3);
    EXPECT_EQ(child->getPositionX(), 0.0f);
    resumeNodeTree(node);
    frames(10);
    EXPECT_EQ(child->getPositionX(), 10.0f);

    flashThenHide(node);
    EXPECT_TRUE(node->isVisible());
    frames(25);
    EXPECT_TRUE(node->isVisible());
    frames(10);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(SharedLayerHelpersTest, ATouchCountsOnlyOnALayerThatTakesTouches)
{
    runScene();
    GameLayer* layers = GameLayer::shared();
    layers->setScrollEnabled(0, GameLayer::kLayerCount - 1, false);
    engine::CCTouch inside;
    inside.setTouchInfo(0, 50, kScreenHeight - 50, 0);  // GL (50, 50)
    engine::CCTouch outside;
    outside.setTouchInfo(0, 150, kScreenHeight - 50, 0);
    EXPECT_FALSE(layers->isTouchInAnyLayer(&inside)) << "no layer takes touches";
    layers->setLayerScrollEnabled(10, true);
    layers->getLayer(10)->setClipRect(0, kScreenHeight - 100, 100, 100);  // table coordinates
    EXPECT_TRUE(layers->isTouchInAnyLayer(&inside));
    EXPECT_FALSE(layers->isTouchInAnyLayer(&outside));
    EXPECT_FALSE(layers->isTouchInAnyLayer(nullptr));
    layers->setLayerVisible(10, false);
    EXPECT_FALSE(layers->isTouchInAnyLayer(&inside));
    layers->setLayerVisible(10, true);
    layers->setScrollEnabled(0, GameLayer::kLayerCount - 1, true);
}

TEST_F(SharedLayerHelpersTest, ListItemsOutsideTheScrolledWindowAreHidden)
{
    runScene();
    GameLayer* layers = GameLayer::shared();
    layers->getLayer(12)->setVerticalLength(500.0f);
    ListWindowHolder holder;
    holder.layerIndex = 12;
    holder.window = LayoutCache::create(CCPoint(0, 100), engine::CCSize(320, 200), 0, "");
    // Items 50 high hanging from their table y.
    auto item = [layers](float tableY) {
        engine::CCNode* node = engine::CCNode::create();
        node->setContentSize(engine::CCSize(10, 50));
        node->setAnchorPoint(CCPoint(0, 1));
        node->setPosition(CCPoint(0, kScreenHeight - tableY));
        layers->addChildToLayer(12, 0, node);
        return node;
    };
    engine::CCNode* above = item(50);    // its bottom edge is on the window's top edge
    engine::CCNode* below = item(320);   // wholly under the window
    engine::CCNode* middle = item(200);
    engine::CCNode* after = item(900);
    holder.items = {above, below, middle, nullptr, after};
    cullListItemsToWindow(holder);
    EXPECT_TRUE(above->isVisible());
    EXPECT_FALSE(below->isVisible());
    EXPECT_TRUE(middle->isVisible());
    EXPECT_TRUE(after->isVisible()) << "the first empty slot ends the list";

    layers->getLayer(12)->setScrollPosition(CCPoint(0, 150));  // the window is now 250 to 450
    cullListItemsToWindow(holder);
    EXPECT_FALSE(above->isVisible());
    EXPECT_TRUE(below->isVisible());
    EXPECT_TRUE(middle->isVisible()) << "its bottom edge lies on the window's top edge";
    layers->getLayer(12)->setScrollPosition(CCPoint(0, 151));
    cullListItemsToWindow(holder);
    EXPECT_FALSE(middle->isVisible());
}

TEST_F(SharedLayerHelpersTest, RowsShiftHoldersFadeAndNodesSlideInFromTheRight)
{
    engine::CCNode* nodes[4];
    for (engine::CCNode*& node : nodes) {
        node = engine::CCNode::create();
        node->setPosition(CCPoint(10, 20));
    }
    SlidingRow row;
    row.first = nodes[0];
    row.second = nodes[1];
    row.last = nodes[2];
    row.shift(5);
    EXPECT_EQ(nodes[0]->getPositionX(), 15.0f);
    EXPECT_EQ(nodes[1]->getPositionX(), 10.0f) << "without an anchor only the first moves";
    row.anchor = nodes[3];
    row.anchorX = 100;
    row.anchorY = 40;
    row.shift(5);
    row.shift(-2);
    EXPECT_EQ(nodes[0]->getPositionX(), 18.0f);
    EXPECT_EQ(nodes[1]->getPositionX(), 13.0f);
    EXPECT_EQ(nodes[2]->getPositionX(), 13.0f);
    EXPECT_EQ(nodes[3]->getPosition().x, 103.0f);
    EXPECT_EQ(nodes[3]->getPosition().y, 40.0f);

    engine::CCSprite* parts[5] = {engine::CCSprite::create(), nullptr, engine::CCSprite::create(), nullptr, nullptr};
    FivePartHolder holder;
    holder.setParts({parts[0], parts[1], parts[2], parts[3], parts[4]}, nullptr);
    holder.setOpacity(90);
    EXPECT_EQ(parts[0]->getOpacity(), 90);
    EXPECT_EQ(parts[2]->getOpacity(), 90);

    runScene();
    LayoutCacheList* layouts = LayoutCacheList::shared();
    layouts->getEntries()->setObjectForKey(LayoutCache::create(CCPoint(100, 200), engine::CCSize(50, 40), 0, ""),
                                           "slide_spot");
    engine::CCNode* node = engine::CCNode::create();
    node->setContentSize(engine::CCSize(25, 10));
    EXPECT_EQ(placeNodeWithSlideIn(layouts, 14, "missing_spot", node), nullptr);
    ASSERT_NE(placeNodeWithSlideIn(layouts, 14, "slide_spot", node), nullptr);
    EXPECT_EQ(node->getScaleX(), 2.0f);
    EXPECT_EQ(node->getScaleY(), 4.0f);
    EXPECT_EQ(node->getPosition().x, 100.0f + kScreenWidth);
    frames(40);
    EXPECT_EQ(node->getPosition().x, 100.0f);
    EXPECT_EQ(node->getPosition().y, kScreenHeight - 200.0f);
    LayoutCacheList::purgeShared();
}

TEST_F(SharedLayerHelpersTest, FlaggedNodesStartTheirUpdatesOnce)
{
    runScene();
    SceneListStepNode* flagged = SceneListStepNode::create();
    SceneListStepNode* plain = SceneListStepNode::create();
    flagged->setUpdateFlag(true);
    engine::CCArray* list = engine::CCArray::create();
    list->addObject(flagged);
    list->addObject(plain);
    list->addObject(engine::CCNode::create());  // not a flagged kind: skipped
    scheduleUpdatesWhereFlagged(list);
    EXPECT_FALSE(flagged->hasUpdateFlag());
    frames(3);
    EXPECT_EQ(flagged->getPositionX(), 3.0f);
    EXPECT_EQ(plain->getPositionX(), 0.0f);
    scheduleUpdatesWhereFlagged(list);  // the cleared flag starts nothing again
    frames(2);
    EXPECT_EQ(flagged->getPositionX(), 5.0f);
    unscheduleObjectUpdate(flagged);
}

TEST(SceneListHelpers, StoreWindowClosesWhenItsCountdownRunsOut)
{
    StoreMessageWindow* window = StoreMessageWindow::create();
    window->setCountdown(2);
    EXPECT_FALSE(window->tick());
    EXPECT_FALSE(window->tick());
    EXPECT_TRUE(window->isRunning());
    EXPECT_TRUE(window->tick());
    EXPECT_FALSE(window->isRunning());
    EXPECT_EQ(window->getCountdown(), 0);
}

namespace {
class SceneListTotalsParams : public UnitBattleParams {
public:
    int getInt() override { return 1; }
    int getMnd() override { return 2; }
    int getMp() override { return 45; }
    int getAtk() override { return 61; }
    int getDef() override { return 58; }
    int getMaxHp() override { return 930; }
};
} // namespace

TEST(SceneListHelpers, UnitMenuTotalsComeFromTheBattleParameters)
{
    UnitInfoBase* unit = UnitInfoBase::create(7, "u-1");
    unit->setHp(800);
    EXPECT_EQ(unit->getTotalAtk(), 0) << "no battle side yet";
    EXPECT_EQ(unit->getHpBonus(), -800);

    UnitInfoBase::setBattleParamsBuilder([](UnitInfoBase*, UnitBattleParams* cached) -> UnitBattleParams* {
        if (cached != nullptr) return cached;
        auto* params = new SceneListTotalsParams();
        params->autorelease();
        return params;
    });
    EXPECT_EQ(unit->getTotalMp(), 45);
    EXPECT_EQ(unit->getTotalAtk(), 61);
    EXPECT_EQ(unit->getTotalDef(), 58);
    EXPECT_EQ(unit->getHpBonus(), 130);
    unit->clearCachedParams();
    UnitInfoBase::setBattleParamsBuilder(nullptr);
}

namespace {
class SceneListTitle : public DefaultTextRecord {
public:
    std::string getDefaultText() const override { return "Plain title"; }
};
class SceneListAtLeast : public ToggleCheck {
public:
    bool check(int args) const override { return args >= 3; }
};
} // namespace

TEST(SceneListHelpers, LookupsWithDefaultsAndCheckedToggles)
{
    engine::CCDictionary* texts = engine::CCDictionary::create();
    texts->setObjectForKey(engine::CCString::create("fmt %d"), "4");
    texts->setObjectForKey(engine::CCInteger::create(9), "5");
    EXPECT_EQ(findOrDefault(texts, "4")->getCString(), std::string("fmt %d"));
    engine::CCString* missing = findOrDefault(texts, "6");
    EXPECT_EQ(missing->length(), 0u);
    EXPECT_EQ(findOrDefault(texts, "5"), missing) << "a value of another kind is not a text";
    EXPECT_EQ(findOrDefault(nullptr, "4"), missing);

    SceneListTitle title;
    EXPECT_EQ(getTextOrDefault(title), "Plain title");
    title.setText("Own title");
    EXPECT_EQ(getTextOrDefault(title), "Own title");

    SceneListAtLeast atLeast;
    engine::CCNode* failing = engine::CCNode::create();
    engine::CCNode* passing = engine::CCNode::create();
    const CheckedToggle toggle{&atLeast, failing, passing};
    toggleByCheck(toggle, 3);
    EXPECT_FALSE(failing->isVisible());
    EXPECT_TRUE(passing->isVisible());
    toggleByCheck(toggle, 2);
    EXPECT_TRUE(failing->isVisible());
    EXPECT_FALSE(passing->isVisible());
    toggleByCheck({nullptr, failing, nullptr}, 5);  // no check: failing, and a missing node is skipped
    EXPECT_TRUE(failing->isVisible());
}

TEST(SceneListHelpers, TickerLogCategoriesComeFromTheTextTables)
{
    TickerLogCategoryMstList* list = TickerLogCategoryMstList::shared();
    EXPECT_EQ(TickerLogCategoryMstList::shared(), list);
    EXPECT_STREQ(list->getMstKey(), "F_TICKER_LOG_CATEGORY_MST");
    TextManager::shared()->getMstTexts()["MST_TICKERLOG_MSGFORMAT_12"] = "%s found a shell";
    EXPECT_EQ(TickerLogCategoryMstList::getFormat(12), "%s found a shell");
    EXPECT_EQ(TickerLogCategoryMstList::getFormat(13), "MST_TICKERLOG_MSGFORMAT_13");
    TextManager::shared()->clearAll();

    // A load keeps nothing of the file's rows: it empties the table.
    list->setObject(engine::CCString::create("stale"), "4");
    ResponseData* reader = list->createResponse();
    reader->onParseBegin(picojson::value());
    EXPECT_TRUE(reader->readParam(0, 0, "6TtGBmA9", "4", true));
    EXPECT_EQ(list->count(), 0u);
    reader->release();
}

namespace {
class SceneListStillAnime : public EdgeAnime {
public:
    void update(float) override {}
};
} // namespace

TEST_F(SharedLayerHelpersTest, BattleUnitsHideAndShowTheirAnimations)
{
    runScene();
    engine::CCNode* stage = engine::CCNode::create();
    GameLayer::shared()->addChildToLayer(20, 0, stage);
    auto* anime = new SceneListStillAnime();
    anime->autorelease();
    anime->setParentNode(stage);
    engine::CCLayerColor* part = engine::CCLayerColor::create(engine::ccc4(255, 0, 0, 255), 40, 40);
    part->setPosition(CCPoint(100, 100));
    anime->addPartSprite(part);
    BattleUnit* unit = MonsterUnit::create();
    unit->setAnime(anime);
    engine::CCArray* units = engine::CCArray::create();
    units->addObject(MonsterUnit::create());  // no animation: skipped
    units->addObject(engine::CCNode::create());  // not a unit: skipped
    units->addObject(unit);

    const testsupport::RGBA red{255, 0, 0, 255};
    auto drawn = [] {
        engine::CCDirector::sharedDirector()->drawScene();
        return testsupport::readPixel(120, 120);
    };
    ASSERT_EQ(drawn(), red);
    setBattleUnitsDisplayed(units, false);
    EXPECT_FALSE(anime->isDisplayed());
    EXPECT_FALSE(drawn() == red);
    // A part added while hidden stays hidden until the animation is shown again.
    engine::CCLayerColor* late = engine::CCLayerColor::create(engine::ccc4(255, 0, 0, 255), 40, 40);
    late->setPosition(CCPoint(200, 200));
    anime->addPartSprite(late);
    EXPECT_FALSE(late->isVisible());
    setBattleUnitsDisplayed(units, true);
    EXPECT_EQ(drawn(), red);
    EXPECT_TRUE(late->isVisible());
    anime->setParentNode(nullptr);
}
