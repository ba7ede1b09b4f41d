#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCSet.h"
#include "engine/layers_scenes/CCLayer.h"
#include "engine/math/GL/matrix.h"
#include "engine/math/mat4.h"
#include "engine/menu_nodes/CCMenu.h"
#include "engine/menu_nodes/CCMenuItem.h"
#include "engine/menu_nodes/CCMenuItemSprite.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"

#include "tests/support/TouchDriver.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Listener : public CCObject {
public:
    void onTap(CCObject* sender) { taps.push_back(static_cast<CCMenuItem*>(sender)); }
    void removeSender(CCObject* sender)
    {
        taps.push_back(static_cast<CCMenuItem*>(sender));
        static_cast<CCNode*>(sender)->removeFromParentAndCleanup(true);
    }
    std::vector<CCMenuItem*> taps;
};

// A layer below the menu that records the touches reaching it.
class Below : public CCLayer {
public:
    Below() { init(); }
    bool touchBegan(CCTouch*, CCEvent*) override { return ++began, true; }
    int began = 0;
};

// The window is 320 x 480 points with the usual 2D projection, so a view point (x, y)
// is the GL point (x, 480 - y). The menu's origin sits at the window centre.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCDirector* director = CCDirector::sharedDirector();
        testsupport::useTouchScreen(320.0f, 480.0f);
        director->getTouchDispatcher()->removeAllDelegates();

        listener = new Listener();
        scene = new CCScene();
        scene->init();
        below = new Below();
        below->setTouchMode(kCCTouchesOneByOne);
        below->setTouchEnabled(true);
        scene->addChild(below);

        a = item(0.0f, 0.0f);     // view (140..180, 230..250)
        b = item(0.0f, 100.0f);   // view (140..180, 130..150)
        menu = CCMenu::create(a, b, nullptr);
        scene->addChild(menu);
        scene->onEnter();
    }
    void TearDown() override
    {
        if (scene->isRunning())
            scene->onExit();
        scene->release();
        below->release();
        listener->release();
        CCDirector* director = CCDirector::sharedDirector();
        director->getTouchDispatcher()->removeAllDelegates();
        director->setWinSizeInPoints(CCSize(0.0f, 0.0f));
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadIdentity();
        kmGLMatrixMode(KM_GL_MODELVIEW);
        for (CCTouch* t : touches)
            t->release();
    }

    CCMenuItem* item(float x, float y)
    {
        CCMenuItem* i = CCMenuItem::create(listener, menu_selector(Listener::onTap));
        i->setContentSize(CCSize(40.0f, 20.0f));
        i->setPosition(CCPoint(x, y));
        return i;
    }

    // Sends one phase of a finger at a view point.
    void send(int finger, int phase, float x, float y)
    {
        while (static_cast<int>(touches.size()) <= finger)
            touches.push_back(new CCTouch());
        CCTouch* touch = touches[finger];
        touch->setTouchInfo(finger, x, y, 0.0f);
        CCSet* set = new CCSet();
        set->addObject(touch);
        CCTouchDispatcher* d = CCDirector::sharedDirector()->getTouchDispatcher();
        switch (phase) {
        case CCTOUCHBEGAN: d->touchesBegan(set, nullptr); break;
        case CCTOUCHMOVED: d->touchesMoved(set, nullptr); break;
        case CCTOUCHENDED: d->touchesEnded(set, nullptr); break;
        default: d->touchesCancelled(set, nullptr); break;
        }
        set->release();
    }
    void tap(float x, float y)
    {
        send(0, CCTOUCHBEGAN, x, y);
        send(0, CCTOUCHENDED, x, y);
    }

    Listener* listener = nullptr;
    CCScene* scene = nullptr;
    Below* below = nullptr;
    CCMenu* menu = nullptr;
    CCMenuItem* a = nullptr;
    CCMenuItem* b = nullptr;
    std::vector<CCTouch*> touches;
};

using Taps = std::vector<CCMenuItem*>;

TEST_F(MenuTest, ATapActivatesTheItemUnderTheFingerAndIsSwallowed)
{
    tap(160.0f, 140.0f);
    EXPECT_EQ(listener->taps, Taps{b});
    tap(141.0f, 249.0f);
    EXPECT_EQ(listener->taps, (Taps{b, a}));
    EXPECT_EQ(below->began, 0);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getState(), kCCMenuStateWaiting);
}

TEST_F(MenuTest, ItemEdgesCountAsInside)
{
    tap(140.0f, 250.0f);
    tap(180.0f, 230.0f);
    EXPECT_EQ(listener->taps, (Taps{a, a}));
}

TEST_F(MenuTest, ATouchOutsideEveryItemReachesTheLayersBelow)
{
    tap(10.0f, 10.0f);
    EXPECT_TRUE(listener->taps.empty());
    EXPECT_EQ(below->began, 1);
}

TEST_F(MenuTest, DraggingMovesTheHighlightAndLiftingOutsideActivatesNothing)
{
    send(0, CCTOUCHBEGAN, 160.0f, 240.0f);
    EXPECT_TRUE(a->isSelected());
    send(0, CCTOUCHMOVED, 160.0f, 140.0f);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    send(0, CCTOUCHMOVED, 10.0f, 10.0f);
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    send(0, CCTOUCHENDED, 10.0f, 10.0f);
    EXPECT_TRUE(listener->taps.empty());

    // Dragging back onto an item before lifting activates that item.
    send(0, CCTOUCHBEGAN, 160.0f, 240.0f);
    send(0, CCTOUCHMOVED, 160.0f, 140.0f);
    send(0, CCTOUCHENDED, 160.0f, 140.0f);
    EXPECT_EQ(listener->taps, Taps{b});
}

TEST_F(MenuTest, DisabledItemsAreNeverHit)
{
    a->setEnabled(false);
    tap(160.0f, 240.0f);
    EXPECT_TRUE(listener->taps.empty());
    EXPECT_EQ(below->began, 1) << "nothing under the finger: the touch goes on";

    // An item disabled while it is being pressed does not fire either.
    b->setEnabled(true);
    send(0, CCTOUCHBEGAN, 160.0f, 140.0f);
    b->setEnabled(false);
    send(0, CCTOUCHENDED, 160.0f, 140.0f);
    EXPECT_TRUE(listener->taps.empty());
}

TEST_F(MenuTest, NoTouchIsClaimedInsideAnInvisibleParentOrWhenDisabled)
{
    below->setVisible(false);  // a sibling: irrelevant
    scene->setVisible(false);
    tap(160.0f, 240.0f);
    EXPECT_TRUE(listener->taps.empty());
    scene->setVisible(true);

    menu->setEnabled(false);
    tap(160.0f, 240.0f);
    EXPECT_TRUE(listener->taps.empty());
    menu->setEnabled(true);
    tap(160.0f, 240.0f);
    EXPECT_EQ(listener->taps, Taps{a});
}

TEST_F(MenuTest, ASecondFingerWhileTrackingIsLeftToOthers)
{
    send(0, CCTOUCHBEGAN, 160.0f, 240.0f);
    send(1, CCTOUCHBEGAN, 160.0f, 140.0f);
    EXPECT_EQ(below->began, 1);
    EXPECT_FALSE(b->isSelected());
    send(0, CCTOUCHENDED, 160.0f, 240.0f);
    EXPECT_EQ(listener->taps, Taps{a});
}

TEST_F(MenuTest, ItemsGetTheirListOrderAsZOrder)
{
    CCMenuItem* c = item(0, -100);
    CCMenu* other = CCMenu::createWithArray(CCArray::create(a, b, c));
    EXPECT_EQ(a->getZOrder(), 0);
    EXPECT_EQ(b->getZOrder(), 1);
    EXPECT_EQ(c->getZOrder(), 2);
    EXPECT_EQ(other->getTouchPriority(), kCCMenuHandlerPriority);
    EXPECT_EQ(other->getTouchMode(), kCCTouchesOneByOne);
    EXPECT_TRUE(other->isCascadeOpacityEnabled());
}

TEST_F(MenuTest, AnItemMayRemoveItselfFromItsOwnCallback)
{
    a->setTarget(listener, menu_selector(Listener::removeSender));
    // Only the menu holds the item now.
    CCPoolManager::sharedPoolManager()->getCurReleasePool()->clear();
    tap(160.0f, 240.0f);
    EXPECT_EQ(listener->taps.size(), 1u);
    EXPECT_EQ(menu->getChildrenCount(), 1u);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

TEST_F(MenuTest, LeavingWhileTrackingUnselectsTheItem)
{
    send(0, CCTOUCHBEGAN, 160.0f, 240.0f);
    EXPECT_TRUE(a->isSelected());
    a->retain();
    scene->onExit();
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getState(), kCCMenuStateWaiting);
    a->release();
}

// Images are plain nodes with a size; which one shows follows the item's state.
class SpriteItemTest : public ::testing::Test {
protected:
    static CCNode* image(float w, float h)
    {
        CCNode* n = CCNode::create();
        n->setContentSize(CCSize(w, h));
        return n;
    }
};

TEST_F(SpriteItemTest, TheImageShownFollowsSelectionAndEnabling)
{
    CCNode* normal = image(30, 10);
    CCNode* selected = image(30, 10);
    CCNode* disabled = image(30, 10);
    CCMenuItemSprite* item = CCMenuItemSprite::create(normal, selected, disabled);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->getContentSize().equals(CCSize(30, 10)));
    EXPECT_EQ(item->getChildByTag(CCMenuItemSprite::kSelectedTag), selected);
    EXPECT_TRUE(normal->getAnchorPoint().equals(CCPoint(0, 0)));

    struct State {
        bool n, s, d;
    };
    auto shows = [&](State want, const char* what) {
        EXPECT_EQ(normal->isVisible(), want.n) << what;
        EXPECT_EQ(selected->isVisible(), want.s) << what;
        EXPECT_EQ(disabled->isVisible(), want.d) << what;
    };
    shows({true, false, false}, "initial");
    item->selected();
    shows({false, true, false}, "selected");
    item->unselected();
    shows({true, false, false}, "unselected");
    item->setEnabled(false);
    shows({false, false, true}, "disabled");
    item->setEnabled(true);
    shows({true, false, false}, "enabled again");
}

TEST_F(SpriteItemTest, SettingAnImageAgainChangesNothingAndNoNormalImageKeepsTheSize)
{
    CCNode* normal = image(30, 10);
    CCNode* selected = image(8, 8);
    CCMenuItemSprite* item = CCMenuItemSprite::create(normal, selected);
    item->setSelectedImage(selected);
    EXPECT_EQ(item->getChildrenCount(), 2u);
    EXPECT_EQ(item->getSelectedImage(), selected);

    CCNode* bigger = image(50, 20);
    item->setNormalImage(bigger);
    EXPECT_EQ(normal->getParent(), nullptr) << "the old image is removed";
    EXPECT_TRUE(item->getContentSize().equals(CCSize(50, 20)));
    item->setNormalImage(nullptr);
    EXPECT_TRUE(item->getContentSize().equals(CCSize(50, 20)));
    EXPECT_EQ(item->getChildrenCount(), 1u);

    // Without a disabled image a disabled item keeps showing its normal image.
    CCNode* plain = image(10, 10);
    CCMenuItemSprite* noDisabled = CCMenuItemSprite::create(plain, nullptr);
    noDisabled->setEnabled(false);
    EXPECT_TRUE(plain->isVisible());
}

} // namespace
