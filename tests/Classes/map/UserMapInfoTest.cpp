// Screens go back to the map being played through the map state's scene id.

#include "Classes/app/GameScene.h"
#include "Classes/map/UserMapInfo.h"
#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

class UserMapInfoProbeScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
};

class UserMapInfoTest : public ::testing::Test {
protected:
    // The scenes autorelease themselves into this pool; its pop frees them.
    void SetUp() override { engine::CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override
    {
        UserMapInfo::shared()->setSceneId(0);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
};

TEST_F(UserMapInfoTest, ReturnToTheMapChangesToItsSceneUnderTheCover)
{
    struct Case {
        int sceneId;
        const char* next;  // null: no scene change
    };
    for (const Case& c : {Case{10100, "MapScene"}, Case{10001, "LandScene"}, Case{0, nullptr}, Case{-4, nullptr}}) {
        auto* scene = new UserMapInfoProbeScene();
        UserMapInfo::shared()->setSceneId(c.sceneId);
        ASSERT_FALSE(scene->isCoverFade());
        goToCurrentMapScene(scene);
        EXPECT_TRUE(scene->isCoverFade()) << c.sceneId;
        if (c.next == nullptr) {
            EXPECT_EQ(scene->getNextScene(), nullptr) << c.sceneId;
        } else {
            ASSERT_NE(scene->getNextScene(), nullptr) << c.sceneId;
            EXPECT_EQ(scene->getNextScene()->getSceneName(), c.next);
        }
        scene->cleanup();
    }
}

} // namespace
