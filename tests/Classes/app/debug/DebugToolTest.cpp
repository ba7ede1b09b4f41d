// The debug cache-purge request: honoured by the next scene destruction, then cleared.

#include "Classes/app/GameScene.h"
#include "Classes/app/debug/DebugTool.h"
#include "Classes/ui/UICacheTable.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "tests/Classes/ui/LayerTestSupport.h"

#include <gtest/gtest.h>

namespace {

class PurgeProbeScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
};

class DebugToolTest : public layertest::LayerScreenTest {
protected:
    void TearDown() override
    {
        DebugTool::shared()->setCachePurgeRequested(false);
        UICacheTable::purgeShared();
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->removeAllSpriteFrames();
        LayerScreenTest::TearDown();
    }

    // A scene made and destroyed again, never run.
    static void destroyOneScene()
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        // The scene base schedules its update, which holds the scene until it is cleaned up.
        (new PurgeProbeScene())->cleanup();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

};

TEST_F(DebugToolTest, ARequestPurgesTheCachesAtTheNextSceneDestructionOnly)
{
    UICacheTable::shared()->getGroup("probe", true);

    DebugTool::shared()->setCachePurgeRequested(2); // only the low bit counts
    EXPECT_FALSE(DebugTool::shared()->isCachePurgeRequested());
    destroyOneScene();
    EXPECT_TRUE(UICacheTable::shared()->hasGroup("probe"));

    DebugTool::shared()->setCachePurgeRequested(3);
    EXPECT_TRUE(DebugTool::shared()->isCachePurgeRequested());
    destroyOneScene();
    EXPECT_FALSE(UICacheTable::shared()->hasGroup("probe"));
    EXPECT_FALSE(DebugTool::shared()->isCachePurgeRequested());
    EXPECT_FALSE(isDebugEnabled());
}

} // namespace
