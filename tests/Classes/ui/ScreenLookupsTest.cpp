// What screens look up: widgets of a layout-editor tree by name and tag, the mission name and
// formatted texts, the seconds left before an end time, and the connection error of a scene.

#include "Classes/app/GameScene.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/ui/WidgetSearch.h"
#include "extensions/GUI/widgets/TouchGroup.h"
#include "extensions/GUI/widgets/Widget.h"
#include "platform/clock/DeviceClock.h"
#include "tests/Classes/ui/LayerTestSupport.h"

#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

using engine::ui::Widget;

Widget* namedWidget(const char* name, int tag)
{
    Widget* w = Widget::create();
    w->setName(name);
    w->setTag(tag);
    return w;
}

TEST(WidgetSearch, DepthFirstTheNodeBeforeItsChildren)
{
    engine::CCPoolManager::sharedPoolManager()->push();
    // root(1) -> a(2) -> deep(5), b(3) -> twin(5); a second "twin" under b.
    Widget* root = namedWidget("root", 1);
    Widget* a = namedWidget("a", 2);
    Widget* deep = namedWidget("twin", 5);
    Widget* b = namedWidget("b", 3);
    Widget* later = namedWidget("twin", 5);
    root->addChild(a);
    a->addChild(deep);
    root->addChild(b);
    b->addChild(later);

    EXPECT_EQ(findWidgetByName(root, "root"), root);
    EXPECT_EQ(findWidgetByName(root, "twin"), deep);
    EXPECT_EQ(findWidgetByName(root, "b"), b);
    EXPECT_EQ(findWidgetByName(root, "none"), nullptr);
    EXPECT_EQ(findWidgetByName(nullptr, "root"), nullptr);
    EXPECT_EQ(findWidgetByTag(root, 5), deep);
    EXPECT_EQ(findWidgetByTag(root, 1), root);
    EXPECT_EQ(findWidgetByTag(root, 9), nullptr);

    engine::ui::TouchGroup* holder = engine::ui::TouchGroup::create();
    EXPECT_EQ(findChildWidgetByTag(holder, 1), nullptr) << "no root yet";
    holder->addWidget(root);
    EXPECT_EQ(findChildWidgetByTag(holder, 1), root);
    EXPECT_EQ(findChildWidgetByTag(holder, 3), b);
    EXPECT_EQ(findChildWidgetByTag(holder, 5), deep);
    engine::ui::TouchGroup* lone = engine::ui::TouchGroup::create();
    lone->addWidget(namedWidget("alone", 4));
    EXPECT_EQ(findChildWidgetByTag(lone, 7), nullptr);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

TEST(ScreenTexts, MissionNameAndRemainingSeconds)
{
    TextManager* texts = TextManager::shared();
    texts->clearAll();
    texts->getMstTexts()["MST_MISSION_NAME_1204"] = "Amber Ridge";
    EXPECT_EQ(getMissionName(1204), "Amber Ridge");
    texts->clearAll();

    platform::DeviceClock::setFixedTime(1000000);
    ServerTimeInfo::shared()->setClockOffset(30);
    EXPECT_EQ(getRemainingSeconds(std::int64_t{1000100}), 70);
    EXPECT_EQ(getRemainingSeconds(std::int64_t{1000000}), -30) << "negative once passed";
    struct Record {
        std::int64_t getEndTime() const { return 1000090; }
    };
    EXPECT_EQ(getRemainingSeconds(Record{}), 60);
    ServerTimeInfo::shared()->setClockOffset(0);
    platform::DeviceClock::useRealClocks();
}

class QuietScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
};

class ScreenLookupsSceneTest : public layertest::LayerScreenTest {};

TEST_F(ScreenLookupsSceneTest, FormattedTextAndNoErrorWithoutAConnection)
{
    TextManager* texts = TextManager::shared();
    texts->clearAll();
    texts->getMessageTexts()["TST_COUNT"] = "left %d";
    QuietScene* scene = new QuietScene();
    EXPECT_EQ(scene->formatText("TST_COUNT", 7), "left 7");
    EXPECT_FALSE(scene->hasConnectionError());
    texts->clearAll();
}

} // namespace
