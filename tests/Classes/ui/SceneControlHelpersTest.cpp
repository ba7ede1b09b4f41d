// The scene and control helpers: a named layer node removed through the scene, a layer sliding
// out to the left after its delay, touch and window measures, and the pop of an icon with its
// number's glyphs.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SceneControlHelpers.h"

#include "engine/CCArray.h"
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

} // namespace
