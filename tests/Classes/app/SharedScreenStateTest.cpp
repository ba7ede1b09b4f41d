// What scenes leave behind in the shared screen state: the start-up scene's release of the
// header, footer and ticker records, the connecting screen's animation project, and the common
// background centred on the height the system bar leaves.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/app/ConnectScene.h"
#include "Classes/app/StartupScene.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/SS5PlayerList.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "platform/ss5player/SS5ResourceManager.h"

#include <filesystem>

using chrometest::ChromeSceneTest;
using chrometest::OpenerScene;

namespace {

// The start-up scene with a button held down on it.
class PressedStartupScene : public StartupScene {
public:
    void press(SpriteButton* button) { m_pressedButton.reset(button); }
};

class SharedScreenStateTest : public ChromeSceneTest {
protected:
    void TearDown() override
    {
        SS5PlayerList::purgeShared();
        ChromeSceneTest::TearDown();
    }
};

} // namespace

TEST_F(SharedScreenStateTest, StartupSceneLeavingReleasesTheHeaderFooterAndTickerRecords)
{
    writeCommonSheet();
    writeNumberFonts();
    writeHeaderResources();
    writeFooterResources();
    setTickerMessages({"news"});
    start(mainScreen());
    ASSERT_NE(UIHeader::shared()->getLevelLabel(), nullptr);
    ASSERT_NE(UIFooter::shared()->getHomeButton(), nullptr);
    ASSERT_NE(FooterTicker::shared()->getBackground(), nullptr);
    engine::CCNode* overlay = engine::CCNode::create();
    GameLayer::shared()->addChildToLayer(GameLayer::kSystemBarLayer, 0, overlay);

    engine::CCPoolManager::sharedPoolManager()->push();
    PressedStartupScene* startup = new PressedStartupScene();
    startup->press(UIFooter::shared()->getHomeButton());
    startup->releaseLayers();
    // Nothing of the old chrome is kept detached for the restart to refresh.
    EXPECT_EQ(UIHeader::shared()->getLevelLabel(), nullptr);
    EXPECT_EQ(UIHeader::shared()->getStaminaBar(), nullptr);
    EXPECT_EQ(UIFooter::shared()->getHomeButton(), nullptr);
    EXPECT_EQ(FooterTicker::shared()->getBackground(), nullptr);
    EXPECT_EQ(FooterTicker::shared()->getLabel(), nullptr);
    EXPECT_EQ(startup->getPressedButton(), nullptr);
    EXPECT_EQ(startup->getHeldTime(), -1.0f);
    EXPECT_EQ(GameLayer::shared()->getLayer(GameLayer::kHeaderLayer)->getChildrenCount(), 0u);
    EXPECT_EQ(GameLayer::shared()->getLayer(GameLayer::kFooterLayer)->getChildrenCount(), 0u);
    // The overlay layer stays as it is.
    EXPECT_TRUE(GameLayer::shared()->containsNode(GameLayer::kSystemBarLayer, overlay));
    startup->cleanup();
    engine::CCPoolManager::sharedPoolManager()->pop();
}

TEST_F(SharedScreenStateTest, ConnectingScreenUnloadsItsAnimationProjectWhenItGoes)
{
    const std::string project = "spritestudio/common_animation/common_animation.ssbp";
    std::filesystem::create_directories(std::filesystem::path(res.file(project)).parent_path());
    res.write(project, testsupport::ss5ProjectBytes("connecting.png", {{"common_connecting/anime", 4, 30, {}}}));
    start();
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();

    engine::CCPoolManager::sharedPoolManager()->push();
    ConnectScene* connect = new ConnectScene();
    connect->initialize();
    ASSERT_TRUE(resources->isDataKeyExists(ConnectScene::kAnimationName));
    ASSERT_NE(connect->getConnectingPlayer(), nullptr);
    EXPECT_EQ(SS5PlayerList::shared()->getPlayers()->count(), 1u);
    // Off the scheduler, the screen goes with its pool.
    connect->cleanup();
    engine::CCPoolManager::sharedPoolManager()->pop();

    EXPECT_FALSE(resources->isDataKeyExists(ConnectScene::kAnimationName));
    EXPECT_EQ(SS5PlayerList::shared()->getPlayers()->count(), 0u);
}

TEST_F(SharedScreenStateTest, CommonBackgroundIsCentredOnTheUsableHeight)
{
    // The common background is read from the resource folder.
    const std::string image = "image/ui/common/common_bg.png";
    std::filesystem::create_directories(std::filesystem::path(res.file(image)).parent_path());
    res.write(image, ChromeResourceSet::solidPNG(64, 64, chrometest::chromeColour(chrometest::kWindowColour)));
    // Design space 640 x 960; the system bar of screen kinds 3 and 9 takes 36 points off the top.
    const struct {
        int screenKind;
        float y;
    } cases[] = {{3, 924 / 2 + 18}, {9, 924 / 2 + 18}, {4, 960 / 2 + 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenKind);
        UserState::shared()->setScreenKind(c.screenKind);
        GameScene::resetCommonBackgroundId();
        OpenerScene* scene = start();
        scene->showCommonBackground(0);
        engine::CCArray* children = GameLayer::shared()->getLayer(1)->getChildren();
        ASSERT_TRUE(children && children->count() == 1u);
        const engine::CCNode* background = static_cast<engine::CCNode*>(children->objectAtIndex(0));
        // In the layer's own points, up from the bottom.
        EXPECT_FLOAT_EQ(background->getPosition().x, 320.0f);
        EXPECT_FLOAT_EQ(background->getPosition().y, c.y);
    }
}
