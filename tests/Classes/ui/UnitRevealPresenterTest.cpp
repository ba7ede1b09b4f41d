// The new-unit reveal: the old effect dropped, the pictures grown and faded in over 0.8 s, the
// name plate only when asked, the voice and the appearance effect at the layout place.

#include "tests/Classes/ui/LayerTestSupport.h"

#include "Classes/app/BmDataList.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/UnitRevealPresenter.h"

#include "engine/sprite_nodes/CCSprite.h"

#include <vector>

namespace {

class QuietEffect : public BmData {
public:
    void step(float) override {}
};

struct StartedEffect {
    int unitId, layer, z;
    float x, y;
};

class UnitRevealPresenterTest : public layertest::LayerScreenTest {
protected:
    void TearDown() override
    {
        UnitRevealPresenter::setVoicePlayer(nullptr);
        UnitRevealPresenter::setEffectStarter(nullptr);
        BmDataList::purgeShared();
        LayerScreenTest::TearDown();
    }
    static engine::CCSprite* picture()
    {
        engine::CCSprite* sprite = engine::CCSprite::create();
        sprite->setVisible(false);
        GameLayer::shared()->addChildToLayer(20, 0, sprite);
        return sprite;
    }
};

TEST_F(UnitRevealPresenterTest, PicturesGrowAndFadeInAndTheAppearanceEffectTakesTheOldOnesPlace)
{
    runScene();
    std::vector<int> voices;
    std::vector<StartedEffect> started;
    QuietEffect* appearance = new QuietEffect();
    UnitRevealPresenter::setVoicePlayer([&voices](int unitId) { voices.push_back(unitId); });
    UnitRevealPresenter::setEffectStarter([&](int unitId, int layer, int z, float x, float y) -> BmData* {
        started.push_back({unitId, layer, z, x, y});
        return appearance;
    });

    QuietEffect* old = new QuietEffect();
    BmDataList::shared()->add(old);
    old->release();
    UnitRevealPresenter presenter;
    presenter.setPlayingEffect(old);
    engine::CCSprite* unit = picture();
    engine::CCSprite* second = picture();
    engine::CCSprite* plate = picture();
    presenter.setUnitPicture(unit);
    presenter.setSecondPicture(second, 1.5f);
    presenter.setNamePlate(plate, true);
    presenter.setUnit(100012);
    presenter.setPlace(20, LayoutCache::create(engine::CCPoint(40, 60), engine::CCSize(200, 100), 0, ""),
                       engine::CCPoint(5, -10));
    presenter.reveal();

    EXPECT_TRUE(presenter.isRevealed());
    EXPECT_EQ(presenter.getPlayingEffect(), nullptr);
    EXPECT_EQ(BmDataList::shared()->count(), 1u) << "the old effect left the list, the new one joined it";
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].unitId, 100012);
    EXPECT_EQ(started[0].layer, 20);
    EXPECT_EQ(started[0].z, 5);
    EXPECT_FLOAT_EQ(started[0].x, 40 + 5 + 100);
    EXPECT_FLOAT_EQ(started[0].y, 60 - 10 + 50);
    EXPECT_EQ(voices, std::vector<int>{100012});

    EXPECT_TRUE(unit->isVisible());
    EXPECT_FLOAT_EQ(unit->getScale(), 0.1f);
    EXPECT_EQ(second->getOpacity(), 0);
    EXPECT_EQ(plate->getOpacity(), 0);
    frames(24);
    EXPECT_GT(unit->getScale(), 0.1f);
    EXPECT_LT(unit->getScale(), 1.0f);
    frames(30);
    EXPECT_FLOAT_EQ(unit->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(second->getScale(), 1.5f);
    EXPECT_EQ(second->getOpacity(), 255);
    EXPECT_EQ(plate->getOpacity(), 255);
    appearance->release();
}

TEST_F(UnitRevealPresenterTest, TheNamePlateStaysAsItIsWithoutItsFlag)
{
    runScene();
    UnitRevealPresenter presenter;
    engine::CCSprite* plate = picture();
    presenter.setNamePlate(plate, false);
    presenter.reveal();
    EXPECT_TRUE(presenter.isRevealed());
    EXPECT_FALSE(plate->isVisible());
    EXPECT_EQ(plate->getOpacity(), 255);
    EXPECT_EQ(BmDataList::shared()->count(), 0u);
}

} // namespace
