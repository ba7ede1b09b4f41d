// The drop-down list on a running scene: opening a row a frame, selecting an item, closing.

#include "tests/Classes/ui/ButtonFixture.h"

#include "Classes/ui/PullDown.h"
#include "Classes/ui/SceneControlHelpers.h"
#include "Classes/ui/StringLabel.h"

#include "engine/CCArray.h"

using buttontest::ButtonSceneTest;

namespace {

// Three worded items tagged 501 to 503 on a list whose background has tag 900.
PullDown* pullDownTestMakeList(GameScene* scene)
{
    PullDown* list = PullDown::create(scene, 15, 24, 900, 20, 50, 200, 40);
    const char* words[] = {"amber", "birch", "cobalt"};
    for (int i = 0; i < 3; ++i) {
        StringLabel* item = StringLabel::create(words[i], engine::ccc3(0, 0, 0), 1, "", 24, 0, 0, 0, 0);
        item->setTag(501 + i);
        list->addItem(item);
    }
    list->init();
    return list;
}

}  // namespace

TEST_F(ButtonSceneTest, APullDownOpensARowAFrameAndReportsTheSelectedTag)
{
    startScene();
    PullDown* list = pullDownTestMakeList(scene);
    EXPECT_EQ(list->getParent(), scene);
    EXPECT_FLOAT_EQ(list->getOpenHeight(), 2 * 4 + 40 * 3);
    EXPECT_EQ(list->getSelectedText(), "amber");
    EXPECT_EQ(list->getBackground()->getTag(), 900);

    layertest::LooseTouch touch;
    // Touches beside the head do nothing.
    list->onTouchEnded(touch.at(250, 60));
    frame();
    EXPECT_FLOAT_EQ(list->getCurrentHeight(), 40);

    list->onTouchEnded(touch.at(30, 60));
    std::vector<float> heights;
    for (int i = 0; i < 4; ++i) {
        frame();
        heights.push_back(list->getCurrentHeight());
    }
    EXPECT_EQ(heights, (std::vector<float>{80, 120, 128, 128}));
    EXPECT_FALSE(list->isOpening());
    EXPECT_FLOAT_EQ(list->getBackground()->getContentSize().height * list->getBackground()->getScaleY(), 128);
    auto* third = static_cast<StringLabel*>(list->getItems()->objectAtIndex(2));
    EXPECT_TRUE(third->isVisible());
    EXPECT_FALSE(list->getSelectedLabel()->isVisible());

    // The third row: y 50 + 4 + 2 x 40.
    list->onTouchEnded(touch.at(40, 140));
    EXPECT_EQ(scene->pullDownTags, std::vector<int>{503});
    EXPECT_EQ(list->getSelectedIndex(), 2);
    EXPECT_EQ(std::string(list->getSelectedLabel()->getString()), "cobalt");
    EXPECT_TRUE(list->isChanged());
    frames(4);
    EXPECT_FLOAT_EQ(list->getCurrentHeight(), 40);
    EXPECT_FALSE(third->isVisible());
    EXPECT_TRUE(list->getSelectedLabel()->isVisible());
}

TEST_F(ButtonSceneTest, SelectingAPullDownEntryByItsObjectReportsItLikeATouch)
{
    startScene();
    PullDown* list = pullDownTestMakeList(scene);

    StringLabel* stranger = StringLabel::create("dune", engine::ccc3(0, 0, 0), 1, "", 24, 0, 0, 0, 0);
    selectListEntry(list, stranger);
    selectListEntry(list, nullptr);
    selectListEntry(nullptr, stranger);
    EXPECT_TRUE(scene->pullDownTags.empty());
    EXPECT_EQ(list->getSelectedIndex(), 0);
    EXPECT_FALSE(list->isChanged());

    selectListEntry(list, list->getItems()->objectAtIndex(1));
    EXPECT_EQ(scene->pullDownTags, std::vector<int>{502});
    EXPECT_EQ(list->getSelectedIndex(), 1);
    EXPECT_EQ(std::string(list->getSelectedLabel()->getString()), "birch");
    EXPECT_TRUE(list->isChanged());
    EXPECT_FALSE(list->isClosing()) << "a closed list stays closed";
    EXPECT_FALSE(list->selectItem(3));
}
