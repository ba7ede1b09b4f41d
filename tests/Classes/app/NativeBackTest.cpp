// The platform side's back request, delivered by the per-frame handler to the running scene.

#include "tests/Classes/ui/LayerTestSupport.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/InterfaceLayer.h"
#include "Classes/net/NativeCallbackHandler.h"

#include "engine/CCDirector.h"

#include "tests/support/FakeClock.h"

namespace {

class BackScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
    bool cancelAndBack() override
    {
        ++backCount;
        return true;
    }
    int backCount = 0;
};

class NativeBackTest : public layertest::LayerScreenTest {
protected:
    void SetUp() override
    {
        LayerScreenTest::SetUp();
        engine::CCDirector::sharedDirector()->setClock(&clock);
        engine::CCDirector::sharedDirector()->runWithScene(scene);
        for (int i = 0; i < 30 && !(scene->isInitialized() && scene->isInputEnabled()); ++i) frame();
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
    BackScene* scene = new BackScene();
};

TEST_F(NativeBackTest, RequestReachesTheSceneOnceAndIsConsumedWhileLocked)
{
    ASSERT_TRUE(scene->isInitialized());
    ASSERT_TRUE(scene->isInputEnabled());
    NativeCallbackHandler* handler = NativeCallbackHandler::create();
    handler->update(0);
    EXPECT_EQ(scene->backCount, 0);
    handler->requestBack();
    handler->update(0);
    handler->update(0);
    EXPECT_EQ(scene->backCount, 1);

    InterfaceLayer::shared()->setBlocked(true);
    handler->requestBack();
    handler->update(0);
    EXPECT_FALSE(handler->isBackRequested());
    InterfaceLayer::shared()->setBlocked(false);
    handler->update(0);
    EXPECT_EQ(scene->backCount, 1);
}

}  // namespace
