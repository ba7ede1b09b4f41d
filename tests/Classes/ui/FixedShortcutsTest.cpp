// The fixed-argument shortcuts: the quick slide of a layer with its trailing pause, the
// item-frame file name and the temporary switch values.

#include "tests/Classes/ui/LayerTestSupport.h"

#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/net/UserTempOperationSwitchInfo.h"
#include "Classes/ui/FixedShortcuts.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"
#include "engine/actions/CCActionManager.h"

#include <gtest/gtest.h>

namespace {

class FixedShortcutsTest : public layertest::LayerScreenTest {
protected:
    static unsigned int running(engine::CCNode* node)
    {
        return engine::CCDirector::sharedDirector()->getActionManager()->numberOfRunningActionsInTarget(node);
    }
};

TEST_F(FixedShortcutsTest, QuickSlideEntersFromTheRightEdgeThenHoldsForTheDelay)
{
    runScene();
    GameLayer* layers = GameLayer::shared();
    slideInLayerWithDelay(5, 0.5f);
    ScrlLayer* layer = layers->getLayer(5);
    frames(1);
    EXPECT_GT(layer->getPositionX(), 0.0f);
    EXPECT_LE(layer->getPositionX(), static_cast<float>(layertest::kScreenWidth));
    frames(18);  // 0.3 s
    EXPECT_NEAR(layer->getPositionX(), 0.0f, 0.01f);
    EXPECT_GT(running(layer), 0u) << "the trailing pause still runs";
    frames(31);
    EXPECT_EQ(running(layer), 0u);

    // Without a pause it is the plain 0.3 s slide; a layer whose slide is off stays.
    slideInLayerWithDelay(6, 0.0f);
    frames(21);
    EXPECT_EQ(running(layers->getLayer(6)), 0u);
    EXPECT_EQ(layers->getLayer(6)->getPositionX(), 0.0f);
    layers->setLayersSlideEnabled(7, 7, false);
    layers->getLayer(7)->setPositionX(0.0f);
    slideInLayerWithDelay(7, 0.0f);
    frames(1);
    EXPECT_EQ(layers->getLayer(7)->getPositionX(), 0.0f);
}

TEST(FixedShortcuts, ItemFrameFileNameCarriesTheReportedNumber)
{
    struct Frame {
        int number;
        int getFrameNumber() const { return number; }
    };
    EXPECT_EQ(getItemFrameFileName(Frame{3}), "item_frame_3.png");
    EXPECT_EQ(getItemFrameFileName(Frame{12}), "item_frame_12.png");
}

TEST(FixedShortcuts, TemporarySwitchValuesAreForgottenWithoutMakingTheRecord)
{
    // Another test of this program may have used the record already.
    if (!UserTempOperationSwitchInfo::hasShared()) {
        clearTempOperationSwitches();
        EXPECT_FALSE(UserTempOperationSwitchInfo::hasShared());
    }
    SwitchMstList::shared()->setSwitch(301, 9, 0);
    UserTempOperationSwitchInfo* temp = UserTempOperationSwitchInfo::shared();
    temp->turnOnSwitch(301);
    ASSERT_EQ(temp->savedGroupCount(), 1u);
    clearTempOperationSwitches();
    EXPECT_EQ(temp->savedGroupCount(), 0u);
    EXPECT_EQ(UserTempOperationSwitchInfo::shared(), temp);
    temp->restore();
    EXPECT_TRUE(UserSwitchInfo::shared()->isSwitchOn(301)) << "no saved value is written back";
    UserSwitchInfo::shared()->clearAll();
    SwitchMstList::shared()->clearData();
}

} // namespace
