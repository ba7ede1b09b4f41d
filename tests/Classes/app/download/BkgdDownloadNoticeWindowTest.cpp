// The background-download question drawn headless from its layout table and notice sheet: the
// framed window with its caption, heading, body and two buttons read back from pixels, a tap on
// each button answering the opener through the touch routing, a tap elsewhere doing nothing,
// and the back action leaving for a title screen that starts afresh.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/app/download/BkgdDownloadNoticeScene.h"
#include "Classes/data/BackgroundDownloader.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/TouchObject.h"

#include "engine/CCDirector.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

namespace {

using chrometest::RGBA;

class BkgdNoticeWindowTest : public chrometest::ChromeSceneTest {
protected:
    void SetUp() override
    {
        ChromeSceneTest::SetUp();
        // One blue sheet for the frame, the caption and the buttons.
        writeSheet("image/ui/notice/notice", 64, 64, chrometest::kWindowColour,
                   {{"window_base.png", 0, 0, 4, 4},
                    {"window_corner_lt.png", 0, 0, 16, 16},
                    {"window_corner_rt.png", 0, 0, 16, 16},
                    {"window_corner_lb.png", 0, 0, 16, 16},
                    {"window_corner_rb.png", 0, 0, 16, 16},
                    {"window_line_top.png", 0, 0, 4, 16},
                    {"window_line_bottom.png", 0, 0, 4, 16},
                    {"window_line_left.png", 0, 0, 16, 4},
                    {"window_line_right.png", 0, 0, 16, 4},
                    {"window_caption_notice.png", 0, 0, 48, 16},
                    {"title_button_oblong_notice1.png", 0, 0, 40, 16},
                    {"title_button_oblong_notice2.png", 0, 0, 40, 16}});
        // The window spans (40, 300) to (600, 660); the caption rises above its top edge.
        writeLayoutTable("layout/notice/layout_notice_popup",
                         "56,316,528,328,0,window_base\n"
                         "40,300,16,16,0,window_corner_lt\n"
                         "56,300,528,16,0,window_line_top\n"
                         "584,300,16,16,0,window_corner_rt\n"
                         "40,644,16,16,0,window_corner_lb\n"
                         "56,644,528,16,0,window_line_bottom\n"
                         "584,644,16,16,0,window_corner_rb\n"
                         "40,316,16,328,0,window_line_left\n"
                         "584,316,16,328,0,window_line_right\n"
                         "200,260,240,40,0,notice_result_rankup_eff_offset\n"
                         "60,330,520,40,24,notice_result_lvup_text\n"
                         "60,390,520,100,22,notice_result_vit_up_text\n"
                         "80,540,200,80,0,notice_btn_off_1\n"
                         "80,540,200,80,22,notice_btn_text_1\n"
                         "360,540,200,80,0,notice_btn_off_2\n"
                         "360,540,200,80,22,notice_btn_text_2\n");
        TextManager::shared()->getMessageTexts()["BKGD_DL_NOTICE_HEADER"] = "Files";
        TextManager::shared()->getMessageTexts()["BKGD_DL_NOTICE_BODY"] = "Fetch them now";
        // Short text on button 1, long text on button 2: their widths tell them apart.
        TextManager::shared()->getMessageTexts()["BKGD_DL_NOTICE_BTN2"] = "Yes";
        TextManager::shared()->getMessageTexts()["BKGD_DL_NOTICE_BTN1"] = "Not now thanks";
    }
    void TearDown() override
    {
        BackgroundDownloader::purgeShared();
        ChromeSceneTest::TearDown();
    }

    BkgdDownloadNoticeScene* open(chrometest::OpenerScene* opener)
    {
        auto* popup = new BkgdDownloadNoticeScene(opener, 7);
        opener->pushScene(popup, false);
        if (waitFor<BkgdDownloadNoticeScene>() != popup)
            return nullptr;
        frames(6);
        return popup;
    }
};

} // namespace

TEST_F(BkgdNoticeWindowTest, FrameCaptionTextsAndButtonsSitAtTheirLayoutPlaces)
{
    chrometest::OpenerScene* opener = start();
    BkgdDownloadNoticeScene* popup = open(opener);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getWindowBatch(), nullptr);
    EXPECT_TRUE(GameLayer::shared()->containsNode(BkgdDownloadNoticeScene::kWindowLayer, popup->getWindowBatch()));
    ASSERT_NE(popup->getYesButton(), nullptr);
    ASSERT_NE(popup->getNoButton(), nullptr);
    EXPECT_EQ(popup->getYesButton()->getButtonId(), 1);
    EXPECT_EQ(popup->getNoButton()->getButtonId(), 2);
    EXPECT_EQ(popup->getYesButton()->getSoundId(), -2) << "the decide sound";
    // The images are sized to the button entries, and so are the touch areas.
    for (SpriteButton* button : {popup->getYesButton(), popup->getNoButton()}) {
        EXPECT_EQ(button->getY(), 540.0f);
        ASSERT_NE(button->getTouchArea(), nullptr);
        EXPECT_EQ(button->getTouchArea()->getWidth(), 200.0f);
        EXPECT_EQ(button->getTouchArea()->getHeight(), 80.0f);
        EXPECT_EQ(button->getNormalImage()->getParent(), popup->getWindowBatch());
    }
    EXPECT_EQ(popup->getYesButton()->getX(), 80.0f);
    EXPECT_EQ(popup->getNoButton()->getX(), 360.0f);
    draw();

    // The frame fills its rectangle, corners included, and nothing outside it.
    for (const auto& inside : {std::pair<float, float>{42, 302}, {598, 658}, {320, 320}, {50, 480}, {590, 500}})
        EXPECT_TRUE(isColour(designPixel(inside.first, inside.second), chrometest::kWindowColour))
            << inside.first << "," << inside.second;
    for (const auto& outside : {std::pair<float, float>{30, 480}, {610, 480}, {320, 680}, {100, 290}})
        EXPECT_FALSE(isColour(designPixel(outside.first, outside.second), chrometest::kWindowColour))
            << outside.first << "," << outside.second;
    // The caption rises above the window's top edge inside its own entry only.
    EXPECT_TRUE(isColour(designPixel(320, 270), chrometest::kWindowColour));
    EXPECT_FALSE(isColour(designPixel(180, 270), chrometest::kWindowColour));

    // Heading, body and both button texts show in their boxes; none strays below the buttons.
    EXPECT_TRUE(hasTextPixel(60, 330, 520, 40));
    EXPECT_TRUE(hasTextPixel(60, 390, 520, 100));
    EXPECT_TRUE(hasTextPixel(80, 540, 200, 80));
    EXPECT_TRUE(hasTextPixel(360, 540, 200, 80));
    EXPECT_FALSE(hasTextPixel(60, 496, 520, 40));
    // Button 1 carries the short text of the second key, button 2 the long text of the first:
    // only the long one reaches the outer fifth of its box.
    EXPECT_FALSE(hasTextPixel(84, 540, 40, 80));
    EXPECT_TRUE(hasTextPixel(364, 540, 40, 80));
    EXPECT_TRUE(writeScreenshot("background_download_question"));
}

TEST_F(BkgdNoticeWindowTest, TappedButtonsAnswerTheOpenerAndOtherTouchesDoNothing)
{
    struct Case {
        float x;
        const char* answer;
        bool background;
    } cases[] = {{180, "yes 7", true}, {460, "no 7", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        chrometest::OpenerScene* opener = start();
        BkgdDownloadNoticeScene* popup = open(opener);
        ASSERT_NE(popup, nullptr);
        finger.tap(320, 440);  // on the body, off both buttons
        frames(10);
        EXPECT_EQ(running(), popup);
        EXPECT_FALSE(popup->isAnswered());

        finger.tap(c.x, 580);
        EXPECT_GT(framesUntil([opener] { return running() == opener; }), 0);
        EXPECT_EQ(opener->answers, std::vector<std::string>{c.answer});
        EXPECT_EQ(BackgroundDownloader::shared()->isBackground(), c.background);
        EXPECT_TRUE(BackgroundDownloader::shared()->isAsked());
        EXPECT_EQ(GameLayer::shared()->getLayer(BkgdDownloadNoticeScene::kWindowLayer)->getChildrenCount(), 0u);
        BackgroundDownloader::purgeShared();
    }
}

TEST_F(BkgdNoticeWindowTest, BackLeavesForATitleThatStartsAfresh)
{
    chrometest::OpenerScene* opener = start();
    BkgdDownloadNoticeScene* popup = open(opener);
    ASSERT_NE(popup, nullptr);
    popup->onBack();
    auto* title = dynamic_cast<GameScene*>(popup->getNextScene());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getSceneName(), "TitleScene");
    EXPECT_TRUE(title->isResetOnEnter());
    EXPECT_TRUE(opener->answers.empty()) << "leaving is no answer";
}
