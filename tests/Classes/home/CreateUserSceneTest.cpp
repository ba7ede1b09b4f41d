// The account-creation screen: the default name taken once a process and trimmed, a typed name
// cut to eight kept characters, the OK button enabled only with consent and a name, an empty
// name refused without a request, and a refusal by the server bringing the screen back to its
// input step with the name and the tick kept.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/data/text/MessageState.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/home/CreateUserScene.h"
#include "Classes/net/UserInfo.h"
#include "Classes/ui/SpriteButton.h"

namespace {

class CreateUserSceneTest : public chrometest::ChromeSceneTest {
protected:
    void SetUp() override
    {
        ChromeSceneTest::SetUp();
        writeCommonSheet();
        writeLayoutTable(CreateUserScene::kLayout, "40,200,560,500,0,window_area\n"
                                                   "40,200,560,60,0,window_caption\n"
                                                   "60,220,400,40,24,label_title\n"
                                                   "60,280,520,60,24,caution_label\n"
                                                   "60,360,520,70,0,name_area\n"
                                                   "70,370,500,50,28,label_playername\n"
                                                   "180,560,280,80,0,btn_ok\n");
        CreateUserScene::pendingName().clear();
        CreateUserScene::consentGiven() = false;
        MessageState::shared()->clear();
    }
    void TearDown() override
    {
        CreateUserScene::pendingName().clear();
        CreateUserScene::consentGiven() = false;
        MessageState::shared()->clear();
        ChromeSceneTest::TearDown();
    }
};

}  // namespace

TEST_F(CreateUserSceneTest, TheDefaultNameIsTakenOnceAndTrimmed)
{
    TextManager::shared()->getMessageTexts()["USER_CREATE_DEFAULT_NAME"] = " \t Wanderer\n ";
    auto* first = new CreateUserScene();
    first->retain();
    EXPECT_EQ(CreateUserScene::pendingName(), "Wanderer");
    CreateUserScene::pendingName() = "Typed";
    auto* second = new CreateUserScene();
    second->retain();
    EXPECT_EQ(CreateUserScene::pendingName(), "Typed");
    first->release();
    second->release();
    TextManager::shared()->clearAll();
}

TEST_F(CreateUserSceneTest, AnEndedEditKeepsEightCharactersOfTheNameClass)
{
    CreateUserScene* scene = show(new CreateUserScene());
    ASSERT_GE(scene->getNameBoxIndex(), 0);
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"Abcdefghijk", "Abcdefgh"}, {"A.b-c d!efghijk", "Abcdefgh"}, {"Rai", "Rai"}};
    for (const auto& c : cases) {
        scene->onEditBoxEnd(scene->getNameBoxIndex(), c.typed);
        EXPECT_EQ(CreateUserScene::pendingName(), c.kept) << c.typed;
    }
    // Another box's end changes nothing.
    scene->onEditBoxEnd(scene->getNameBoxIndex() + 1, "Zzz");
    EXPECT_EQ(CreateUserScene::pendingName(), "Rai");
}

TEST_F(CreateUserSceneTest, OkNeedsConsentAndANameAndAnEmptyNameIsRefusedWithoutARequest)
{
    CreateUserScene* scene = show(new CreateUserScene());
    ASSERT_NE(scene->getOkButton(), nullptr);
    CreateUserScene::pendingName() = "Rai";
    frame();
    EXPECT_FALSE(scene->getOkButton()->isEnabled());
    scene->toggleConsent();
    frame();
    EXPECT_TRUE(scene->getOkButton()->isEnabled());
    EXPECT_TRUE(CreateUserScene::consentGiven());
    CreateUserScene::pendingName().clear();
    frame();
    EXPECT_FALSE(scene->getOkButton()->isEnabled());
    scene->confirm();
    EXPECT_EQ(logLinesWith("notice 0"), 1);
    EXPECT_EQ(scene->getStep(), CreateUserScene::kInput);
    EXPECT_FALSE(scene->isConnecting());
}

TEST_F(CreateUserSceneTest, ARefusalReturnsToInputWithNameAndTickKeptAndAnAnswerMovesOn)
{
    CreateUserScene* scene = show(new CreateUserScene());
    CreateUserScene::pendingName() = "Fenwick";
    CreateUserScene::consentGiven() = true;
    scene->setStep(CreateUserScene::kCreateSent);
    MessageState::shared()->setMessageKey("NAME_REFUSED");
    EXPECT_FALSE(scene->checkServerMessage());
    EXPECT_EQ(scene->getStep(), CreateUserScene::kInput);
    EXPECT_EQ(CreateUserScene::pendingName(), "Fenwick");
    EXPECT_TRUE(CreateUserScene::consentGiven());
    // Answers without a message: 3 → 4 and 1 → 2.
    scene->setStep(CreateUserScene::kCreateSent);
    EXPECT_TRUE(scene->checkServerMessage());
    EXPECT_EQ(scene->getStep(), CreateUserScene::kCreated);
    scene->setStep(CreateUserScene::kSwitchSent);
    EXPECT_TRUE(scene->checkServerMessage());
    EXPECT_EQ(scene->getStep(), CreateUserScene::kFinished);
}
