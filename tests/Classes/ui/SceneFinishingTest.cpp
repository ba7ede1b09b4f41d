// Opening a picture tutorial over a scene, finishing a scene that carries an attached record,
// and a button drawn grey through the grey-scale program (read back from the screen).

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/data/files/FileManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"

#include "engine/CCArray.h"
#include "engine/CCFileUtils.h"
#include "engine/shaders/CCGLProgram.h"

namespace {

using chrometest::OpenerScene;

constexpr int kDimLayer = 76;

// What the registered creator was asked for.
engine::CCObject* g_tutorialRecord = nullptr;
int g_tutorialPage = -1;

BaseScene* makeTutorialScene(engine::CCObject* record, int page)
{
    g_tutorialRecord = record;
    g_tutorialPage = page;
    auto* scene = new OpenerScene();
    scene->name = "Tutorial";
    return scene;
}

class SceneFinishingTest : public chrometest::ChromeSceneTest {
protected:
    void TearDown() override
    {
        GameScene::setPictureTutorialCreator(nullptr);
        g_tutorialRecord = nullptr;
        g_tutorialPage = -1;
        ChromeSceneTest::TearDown();
    }

    static unsigned int dimLayerChildren() { return GameLayer::shared()->getLayer(kDimLayer)->getChildrenCount(); }
};

TEST_F(SceneFinishingTest, PictureTutorialIsPushedOverTheDimmedScene)
{
    OpenerScene* opener = start();
    engine::CCObject* record = GameScene::AttachedRecord::create();
    EXPECT_EQ(opener->showPictureTutorial(record, 2), nullptr) << "no tutorial screen registered";
    EXPECT_EQ(dimLayerChildren(), 0u) << "nothing dimmed without a screen to show";

    GameScene::setPictureTutorialCreator(makeTutorialScene);
    EXPECT_EQ(opener->showPictureTutorial(nullptr, 0), nullptr);
    EXPECT_EQ(g_tutorialPage, -1) << "no record, no screen";

    BaseScene* tutorial = opener->showPictureTutorial(record, 2);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(g_tutorialRecord, record);
    EXPECT_EQ(g_tutorialPage, 2);
    EXPECT_EQ(opener->getHeldTime(), -1.0f);
    EXPECT_EQ(opener->getPressedButton(), nullptr);
    ASSERT_EQ(dimLayerChildren(), 1u);
    auto* dim = static_cast<engine::CCNode*>(GameLayer::shared()->getLayer(kDimLayer)->getChildren()->objectAtIndex(0));
    EXPECT_FLOAT_EQ(dim->getContentSize().width * dim->getScaleX(), static_cast<float>(getWindowWidth()));
    EXPECT_FLOAT_EQ(dim->getContentSize().height * dim->getScaleY(), static_cast<float>(getUsableWinHeight()));

    EXPECT_EQ(opener->showPictureTutorial(record, 3), nullptr) << "a second push while one is on its way";
    EXPECT_EQ(dimLayerChildren(), 1u);
    EXPECT_EQ(waitFor<OpenerScene>(), opener) << "still the opener before the push";
    EXPECT_GT(framesUntil([tutorial] { return running() == tutorial; }), 0);
}

TEST_F(SceneFinishingTest, FinishingMarksTheAttachedRecordAndPopsOnlyWithOne)
{
    OpenerScene* opener = start();
    auto* child = new OpenerScene();
    child->name = "Child";
    opener->pushScene(child, false);
    ASSERT_GT(framesUntil([child] { return running() == child; }), 0);

    child->finishAttachedAndPop();
    frames(30);
    EXPECT_EQ(running(), child) << "no attached record: nothing happens";
    EXPECT_EQ(child->getPushDelay(), 0.0f);

    GameScene::AttachedRecord* record = GameScene::AttachedRecord::create();
    child->setAttachedRecord(record);
    record->retain();
    EXPECT_FALSE(record->isDone());
    child->finishAttachedAndPop();
    EXPECT_TRUE(record->isDone());
    EXPECT_FLOAT_EQ(child->getPushDelay(), 0.08f);
    EXPECT_GT(framesUntil([opener] { return running() == opener; }), 0);
    record->release();
}

TEST_F(SceneFinishingTest, GreyButtonDrawsItsLuminanceAndComesBackInColour)
{
    engine::CCFileUtils::sharedFileUtils()->addSearchPath(RESOURCES_DIR);
    start();
    writeImage("red.png", 40, 20, spritescreen::kRed);
    writeImage("blue.png", 20, 10, spritescreen::kBlue);
    GameSprite* normal = GameSprite::createWithTexture(FileManager::shared()->loadTexture("red.png"));
    GameSprite* label = GameSprite::createWithTexture(FileManager::shared()->loadTexture("blue.png"));
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(label, nullptr);
    normal->setScale(1.5f);
    SpriteButton* button = createSpriteButton(9, 1, 0, normal, label, nullptr, nullptr, 100, 100);
    button->attachToLayer();
    EXPECT_EQ(button->getWidth(), 60);
    EXPECT_EQ(button->getHeight(), 30);

    engine::CCGLProgram* standard = normal->getShaderProgram();
    grayOutNode(normal);
    frame();
    const testsupport::RGBA before = designPixel(150, 125);  // the red image, off the label
    EXPECT_TRUE(before.r > 0 && before.g == 0 && before.b == 0) << "a dimmed red before";

    ASSERT_TRUE(setButtonGrayScale(button, true));
    EXPECT_TRUE(button->isGrayScale());
    EXPECT_NE(normal->getShaderProgram(), standard);
    EXPECT_EQ(label->getShaderProgram(), normal->getShaderProgram());
    frame();
    // The colour went back to white first, so the grey is full red's luminance.
    EXPECT_TRUE(testsupport::pixelNear(designPixel(150, 125), testsupport::RGBA{76, 76, 76, 255}, 2));
    EXPECT_TRUE(testsupport::pixelNear(designPixel(106, 106), testsupport::RGBA{29, 29, 29, 255}, 2))
        << "blue's luminance under the label";

    ASSERT_TRUE(setButtonGrayScale(button, false));
    EXPECT_FALSE(button->isGrayScale());
    EXPECT_EQ(normal->getShaderProgram(), standard);
    EXPECT_EQ(label->getShaderProgram(), standard);
    frame();
    EXPECT_TRUE(isColour(designPixel(150, 125), spritescreen::kRed));
    EXPECT_FALSE(setButtonGrayScale(nullptr, true));
}

TEST_F(SceneFinishingTest, WithoutTheShaderFilesTheButtonKeepsItsLook)
{
    start();
    writeImage("red.png", 8, 8, spritescreen::kRed);
    GameSprite* normal = GameSprite::createWithTexture(FileManager::shared()->loadTexture("red.png"));
    SpriteButton* button = createSpriteButton(9, 1, 0, normal, nullptr, nullptr, nullptr, 0, 0);
    engine::CCGLProgram* standard = normal->getShaderProgram();
    EXPECT_FALSE(setButtonGrayScale(button, true));
    EXPECT_FALSE(button->isGrayScale());
    EXPECT_EQ(normal->getShaderProgram(), standard);
}

} // namespace
