// One frame of a 1,000-cell horizontal strip while it flings (the step, the placement of every
// cell's sprite and the culling against the window), beside a bare loop that moves the same
// number of engine sprites by the same distance and tests each against the window.

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlObject.h"
#include "Classes/ui/ScrlObjectList.h"

#include "engine/CCConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/platform/HeadlessGLContext.h"

#include <benchmark/benchmark.h>

#include "RatioReport.h"

#include <memory>
#include <vector>

namespace {

constexpr int kCells = 1000;
constexpr float kItem = 100.0f;
constexpr float kSpeed = 10.0f;
constexpr int kStepsBeforeReset = 5000;

// A cell that draws one sprite centred where the list puts it.
class SpriteCell : public ScrlObject {
public:
    SpriteCell(engine::CCTexture2D* texture, float windowHeight)
        : m_sprite(GameSprite::createWithTexture(texture)), m_windowHeight(windowHeight)
    {
    }
    engine::CCRect getScrollRect() override { return m_sprite->getBoundingBox(); }
    void setVisible(bool visible) override { m_sprite->setVisible(visible); }
    void onScreenPosition(float x, float y) override
    {
        m_sprite->setPosition(engine::CCPoint(x, m_windowHeight - y));
    }
    void onAttach(int layer, float, float, float, float) override
    {
        GameLayer::shared()->addChildToLayer(layer, 0, m_sprite);
    }
    GameSprite* sprite() const { return m_sprite; }

private:
    GameSprite* m_sprite;
    float m_windowHeight;
};

struct StripStage {
    std::unique_ptr<engine::HeadlessGLContext> gl = engine::HeadlessGLContext::create(64, 64);
    ScrlObjectList* list = nullptr;
    std::vector<GameSprite*> bare;

    StripStage()
    {
        engine::CCDirector::sharedDirector();
        engine::CCConfiguration::sharedConfiguration()->gatherGPUInfo();
        engine::CCNode* fill = addFillSprite(0, engine::ccc3(255, 255, 255), 0, 255, 0, 0, 4, 4);
        engine::CCTexture2D* texture = static_cast<GameSprite*>(fill)->getTexture();
        fill->removeFromParentAndCleanup(true);
        list = new ScrlObjectList();
        list->setItemWidth(kItem);
        list->setItemHeight(kItem);
        list->setViewWidth(static_cast<float>(getWindowWidth()));
        list->setViewHeight(kItem);
        list->setLooping(false);
        list->setFriction(1.0f);  // an endless fling at one speed
        for (int i = 0; i < kCells; ++i) {
            auto* cell = new SpriteCell(texture, static_cast<float>(getWinHeight()));
            cell->init();
            list->addObject(cell);
            cell->release();
        }
        list->placeObjects(2);
        for (int i = 0; i < kCells; ++i) {
            GameSprite* sprite = GameSprite::createWithTexture(texture);
            GameLayer::shared()->addChildToLayer(3, 0, sprite);
            bare.push_back(sprite);
        }
        reset();
    }
    void reset()
    {
        list->resetScroll();
        list->setVelocity(kSpeed);
        for (int i = 0; i < kCells; ++i)
            bare[static_cast<size_t>(i)]->setPosition(engine::CCPoint(i * kItem + kItem / 2, kItem / 2));
    }
};

StripStage& stripStage()
{
    static StripStage stage;
    return stage;
}

void BM_ScrlListFlingFrame(benchmark::State& state)
{
    StripStage& stage = stripStage();
    stage.reset();
    int steps = 0;
    for (auto _ : state) {
        stage.list->updateScroll();
        benchmark::DoNotOptimize(stage.list->getScrollX());
        if (++steps == kStepsBeforeReset) {
            state.PauseTiming();
            stage.reset();
            steps = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ScrlListFlingFrame);

void BM_BareSpriteMoveAndCull(benchmark::State& state)
{
    StripStage& stage = stripStage();
    stage.reset();
    const float width = static_cast<float>(getWindowWidth());
    const float height = static_cast<float>(getUsableWinHeight());
    int steps = 0;
    for (auto _ : state) {
        for (GameSprite* sprite : stage.bare) {
            const engine::CCPoint at = sprite->getPosition();
            const float x = at.x - kSpeed;
            sprite->setPosition(engine::CCPoint(x, at.y));
            const float left = x - kItem / 2;
            const float top = height - at.y - kItem / 2;
            sprite->setVisible(left + kItem > 0 && left < width && top + kItem > 0 && top < height);
        }
        benchmark::DoNotOptimize(stage.bare.front());
        if (++steps == kStepsBeforeReset) {
            state.PauseTiming();
            stage.reset();
            steps = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BareSpriteMoveAndCull);

} // namespace

BENCH_RATIOS({"scroll list fling frame, 1,000 cells: list / bare sprite loop", "BM_ScrlListFlingFrame",
              "BM_BareSpriteMoveAndCull", 1.5});
