// The rate-the-app screen drawn headless: its dim rectangle darkens what lies under it.

#include "tests/Classes/ui/LayerTestSupport.h"

#include "Classes/net/RateAppScene.h"
#include "Classes/ui/GameLayer.h"

#include "engine/CCDirector.h"
#include "engine/layers_scenes/CCLayerColor.h"

#include "tests/support/FakeClock.h"
#include "tests/support/GLTestSupport.h"

namespace {

class RateAppSceneTest : public layertest::LayerScreenTest {
protected:
    void SetUp() override
    {
        LayerScreenTest::SetUp();
        engine::CCDirector::sharedDirector()->setClock(&clock);
    }
    void TearDown() override
    {
        engine::CCDirector::sharedDirector()->setClock(nullptr);
        LayerScreenTest::TearDown();
    }
    void frame()
    {
        clock.advance(1.0 / 60.0);
        engine::CCDirector::sharedDirector()->drawScene();
    }

    testsupport::FakeClock clock;
};

TEST_F(RateAppSceneTest, DimRectangleCoversTheWholeWindow)
{
    RateAppScene* scene = new RateAppScene();
    engine::CCDirector::sharedDirector()->runWithScene(scene);
    for (int i = 0; i < 60; ++i) frame();
    ASSERT_TRUE(scene->isInitialized());
    // A white ground under the window's z-order, on the same layer.
    GameLayer::shared()->addChildToLayer(scene->getLayerIndex(0), 0,
                                         engine::CCLayerColor::create(engine::ccColor4B{255, 255, 255, 255}, 320, 480));
    frame();
    for (const auto& point : {std::pair<int, int>{5, 5}, {160, 240}, {314, 474}}) {
        const testsupport::RGBA pixel = testsupport::readPixel(point.first, point.second);
        // Black at opacity 180 over white leaves about 75.
        EXPECT_NEAR(pixel.r, 75, 6) << point.first << "," << point.second;
        EXPECT_NEAR(pixel.g, 75, 6);
    }
}

}  // namespace
