// The help menu's start with header, footer and ticker, and the terms page at the first start:
// its page in the web view over a white page area read back from pixels, and its back action
// going on to user creation.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/data/UrlMst.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/HowToPlay.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/UserPolicyStartScene.h"
#include "platform/web_view/WebView.h"

#include "engine/CCDirector.h"
#include "engine/CCString.h"
#include "engine/layers_scenes/CCLayerColor.h"

namespace {

using chrometest::RGBA;

class TermsAndHelpScreensTest : public chrometest::ChromeSceneTest {
protected:
    void SetUp() override
    {
        ChromeSceneTest::SetUp();
        platform::WebView::shared().reset();
    }
    void TearDown() override
    {
        platform::WebView::shared().reset();
        UrlMst::shared()->clearData();
        ChromeSceneTest::TearDown();
    }

    static unsigned int nodesOn(int layer) { return GameLayer::shared()->getLayer(layer)->getChildrenCount(); }
    static void putNodeOn(int layer)
    {
        GameLayer::shared()->addChildToLayer(layer, 0, engine::CCLayerColor::create(engine::ccc4(9, 9, 9, 255), 10, 10));
    }
};

} // namespace

TEST_F(TermsAndHelpScreensTest, TheHelpMenuSlidesInWithItsChromeAndKeepsItsLayersOnReentry)
{
    writeHeaderResources();
    writeFooterResources();
    // Left by the screen before: the first entry clears it.
    putNodeOn(5);
    HowToPlay* help = show(new HowToPlay());
    ASSERT_TRUE(help->isInitialized());
    EXPECT_EQ(nodesOn(5), 0u);
    EXPECT_TRUE(help->isWorkLayerSlide());
    EXPECT_TRUE(help->isSubHeaderSlide());
    EXPECT_TRUE(GameLayer::shared()->hasFooter());
    EXPECT_FALSE(UIFooter::isSlidOut());
    ASSERT_NE(FooterTicker::shared()->getBackground(), nullptr);
    draw();
    EXPECT_TRUE(isColour(designPixel(320, 900), chrometest::kFooterColour));

    // Back from a page pushed over it: what the content layers hold stays.
    putNodeOn(5);
    help->onSceneStart();
    EXPECT_EQ(nodesOn(5), 1u);
}

TEST_F(TermsAndHelpScreensTest, TheTermsPageShowsItsAddressAndItsBackActionGoesOnToUserCreation)
{
    UrlMst::shared()->setObject(engine::CCString::create("https://pages.test/terms"),
                                UserPolicyStartScene::kPageName);
    UserPolicyStartScene* terms = new UserPolicyStartScene();
    terms->setFlag(true);
    show(terms);
    ASSERT_TRUE(terms->isInitialized());
    EXPECT_FALSE(terms->getFlag());
    EXPECT_EQ(platform::WebView::shared().calls(), (std::vector<std::string>{"open:https://pages.test/terms"}));
    EXPECT_TRUE(terms->getWebView().isWebViewOpen());
    draw();
    for (auto [x, y] : {std::pair{20.0f, 20.0f}, {320.0f, 480.0f}, {620.0f, 940.0f}})
        EXPECT_TRUE(isColour(designPixel(x, y), RGBA{255, 255, 255, 255})) << x << "," << y;
    EXPECT_TRUE(writeScreenshot("terms_page"));

    // Back does not leave backwards: the page closes and user creation follows.
    const int pageLayer = terms->getLayerIndex(0);
    terms->onBack();
    EXPECT_EQ(platform::WebView::shared().calls(),
              (std::vector<std::string>{"open:https://pages.test/terms", "close"}));
    const int ran = framesUntil([] {
        auto* scene = dynamic_cast<GameScene*>(running());
        return scene && scene->getSceneName() == "CreateUserScene";
    });
    EXPECT_GT(ran, 0);
    EXPECT_EQ(nodesOn(pageLayer), 0u);
}
