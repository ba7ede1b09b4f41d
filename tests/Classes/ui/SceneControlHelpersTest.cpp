// The scene and control helpers: a named layer node removed through the scene, a layer sliding
// out to the left after its delay, touch and window measures, and the pop of an icon with its
// number's glyphs, and a result row's icon appearing.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/ResultItemCell.h"
#include "Classes/ui/SceneControlHelpers.h"

#include "engine/CCArray.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/touch_dispatcher/CCTouch.h"

namespace {

class SceneControlHelpersTest : public chrometest::ChromeSceneTest {};

TEST_F(SceneControlHelpersTest, NamedNodeIsRemovedFromItsLayerAndForgotten)
{
    chrometest::OpenerScene* scene = start();
    GameLayer* layers = GameLayer::shared();
    layers->addFillRect("dim_cover", 9, engine::ccColor3B{0, 0, 0}, 1, 128, 0, 0, 640, 960);
    ASSERT_NE(layers->getNamedNode("dim_cover"), nullptr);
    scene->removeLayerNode("dim_cover");
    EXPECT_EQ(layers->getNamedNode("dim_cover"), nullptr);
    EXPECT_EQ(layers->getLayer(9)->getChildrenCount(), 0u);
    scene->removeLayerNode("dim_cover");  // an unknown name changes nothing
}

TEST_F(SceneControlHelpersTest, LayerSlidesOutLeftAfterItsDelay)
{
    start();
    ScrlLayer* layer = GameLayer::shared()->getLayer(9);
    slideLayerOutLeft(9, 0.2f, 0.1f);
    frames(5);
    EXPECT_EQ(layer->getPositionX(), 0.0f) << "still waiting";
    frames(20);
    EXPECT_FLOAT_EQ(layer->getPositionX(), -static_cast<float>(getWinWidth()));
    EXPECT_EQ(getWinWidth(), 640);

    engine::CCTouch touch;
    touch.setTouchInfo(0, 100, 200, 0);
    const engine::CCPoint gl = touchToGl(&touch);
    EXPECT_FLOAT_EQ(gl.x, 100.0f);
    EXPECT_FLOAT_EQ(gl.y, 960.0f - 200.0f);
}

TEST_F(SceneControlHelpersTest, IconSwellsBackWhileTheNumberGlyphsShrink)
{
    start();
    writeNumberFonts();
    BitmapLabelEx* number = createNumberLabel(12, 9, "42", engine::CCPoint(0, 1), 0, 100, 100, 1.0f);
    ASSERT_NE(number, nullptr);
    ASSERT_EQ(number->getGlyphs()->count(), 2u);
    engine::CCNode* icon = engine::CCNode::create();
    GameLayer::shared()->addChildToLayer(9, 0, icon);
    popTwoNodes(icon, number);
    auto glyphScale = [number](unsigned i) {
        return static_cast<engine::CCNode*>(number->getGlyphs()->objectAtIndex(i))->getScaleX();
    };
    frames(7);  // just past 0.1 s
    EXPECT_NEAR(icon->getScaleX(), 1.2f, 0.02f);
    EXPECT_NEAR(glyphScale(1), 1.0f, 0.01f);
    frames(7);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(glyphScale(0), 0.8f);
    EXPECT_FLOAT_EQ(glyphScale(1), 0.8f);
    popTwoNodes(nullptr, nullptr);
}

// A result row of plain colour nodes: the icon has two parts, the second of which is the
// count label beside it.
class AppearingRow : public ResultItemCell {
public:
    static AppearingRow* create()
    {
        auto* row = new AppearingRow();
        row->autorelease();
        return row;
    }
    AppearingRow()
    {
        for (engine::CCNode*& node : nodes) {
            node = engine::CCLayerColor::create(engine::ccc4(255, 255, 255, 255), 10, 10);
            node->retain();
            static_cast<engine::CCLayerColor*>(node)->setOpacity(0);
            GameLayer::shared()->addChildToLayer(9, 0, node);
        }
    }
    ~AppearingRow() override
    {
        for (engine::CCNode* node : nodes)
            node->release();
    }
    void refreshIcon() override
    {
        events.push_back(std::string("refresh, icon opacity ") + std::to_string(opacity(0)));
    }
    engine::CCNode* getIconNode() const override { return nodes[0]; }
    engine::CCNode* getSecondNode() const override { return withSecond ? nodes[1] : nullptr; }
    engine::CCNode* getMainNode() const override { return nodes[2]; }
    engine::CCNode* getIconPart(int index) const override
    {
        return index == 3 ? nodes[0] : index == 5 ? nodes[1] : nullptr;
    }
    void onAppearFinished() override { events.push_back("finished"); }
    int opacity(int i) const { return static_cast<engine::CCLayerColor*>(nodes[i])->getOpacity(); }

    engine::CCNode* nodes[3] = {};
    bool withSecond = true;
    std::vector<std::string> events;
};

TEST_F(SceneControlHelpersTest, ResultRowAppearsSwellsBackAndReportsReadyWhenStill)
{
    start();
    AppearingRow* row = AppearingRow::create();
    row->retain();
    EXPECT_FALSE(isResultItemReady(row)) << "not marked ready";
    row->setReady(true);
    EXPECT_TRUE(isResultItemReady(row));

    playResultItemAppear(row);
    EXPECT_EQ(row->events, std::vector<std::string>{"refresh, icon opacity 0"}) << "refreshed before it shows";
    EXPECT_FALSE(isResultItemReady(row)) << "the icon parts still move";
    frames(2);  // the actions take their first step in the frame after they start
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row->opacity(i), 255) << i;
    frames(11);  // 0.2 s in
    EXPECT_NEAR(row->nodes[0]->getScaleX(), 1.25f, 0.03f);
    EXPECT_NEAR(row->nodes[2]->getScaleX(), 1.25f, 0.03f);
    EXPECT_EQ(row->events.size(), 1u);
    EXPECT_GT(framesUntil([row] { return row->events.size() == 2; }, 10), 0);
    EXPECT_EQ(row->events.back(), "finished");
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(row->nodes[i]->getScaleX(), 1.0f) << i;
    frame();
    EXPECT_TRUE(isResultItemReady(row));

    row->withSecond = false;
    row->nodes[1]->setScale(0.5f);
    playResultItemAppear(row);
    frames(30);
    EXPECT_FLOAT_EQ(row->nodes[1]->getScaleX(), 0.5f) << "no second node: left alone";
    EXPECT_EQ(row->events.size(), 4u);
    playResultItemAppear(nullptr);
    EXPECT_FALSE(isResultItemReady(nullptr));
    row->release();
}

} // namespace
