// The least home screen drawn headless: the common header and the footer stand on their layers
// once the screen has entered, the footer in its colour.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/home/HomeScene.h"
#include "Classes/ui/GameLayer.h"

namespace {
class HomeSceneTest : public chrometest::ChromeSceneTest {};
}  // namespace

TEST_F(HomeSceneTest, ShowsTheCommonHeaderAndFooter)
{
    writeHeaderResources();
    writeFooterResources();
    HomeScene* home = show(new HomeScene());
    ASSERT_TRUE(home->isInitialized());
    EXPECT_TRUE(GameLayer::shared()->hasHeader());
    EXPECT_TRUE(GameLayer::shared()->hasFooter());
    frames(20);
    draw();
    EXPECT_TRUE(isColour(designPixel(320, 36 + 870), chrometest::kFooterColour));
}
