// One fade-in step over the 81 faded shared layers holding 5,000 sprites in all, beside a bare
// loop that raises the same sprites' opacity directly, in the same order. Both raise by one unit a step from 0,
// and both put the sprites back to 0 (untimed) before they would reach full opacity.

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/ScrlLayer.h"

#include "engine/CCConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/platform/HeadlessGLContext.h"

#include <benchmark/benchmark.h>

#include "RatioReport.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kSprites = 5000;
constexpr int kStepsBeforeReset = 250;

struct FadeStage {
    std::unique_ptr<engine::HeadlessGLContext> gl = engine::HeadlessGLContext::create(64, 64);
    std::vector<GameSprite*> sprites;

    FadeStage()
    {
        engine::CCDirector::sharedDirector();
        // Textures read the driver's limits from the configuration.
        engine::CCConfiguration::sharedConfiguration()->gatherGPUInfo();
        std::vector<int> layers;
        for (int i = 0; i < GameLayer::kSystemBarLayer; ++i)
            if (i != 1 && i != GameLayer::kHeaderLayer && i != GameLayer::kFooterLayer)
                layers.push_back(i);
        engine::CCNode* fill = addFillSprite(0, engine::ccc3(255, 255, 255), 0, 255, 0, 0, 4, 4);
        engine::CCTexture2D* texture = static_cast<GameSprite*>(fill)->getTexture();
        fill->removeFromParentAndCleanup(true);
        for (int i = 0; i < kSprites; ++i) {
            GameSprite* sprite = GameSprite::createWithTexture(texture);
            // Each layer's sprites are made together, as a screen makes them.
            GameLayer::shared()->addChildToLayer(layers[static_cast<size_t>(i) * layers.size() / kSprites], 0, sprite);
            sprites.push_back(sprite);
        }
        reset();
    }
    void reset()
    {
        for (GameSprite* s : sprites)
            s->setOpacity(0);
    }
};

FadeStage& fadeStage()
{
    static FadeStage stage;
    return stage;
}

void BM_LayerFadeInStep(benchmark::State& state)
{
    FadeStage& stage = fadeStage();
    stage.reset();
    int steps = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameLayer::shared()->fadeInLayersStep(1));
        if (++steps == kStepsBeforeReset) {
            state.PauseTiming();
            stage.reset();
            steps = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LayerFadeInStep);

void BM_BareOpacityStep(benchmark::State& state)
{
    FadeStage& stage = fadeStage();
    stage.reset();
    int steps = 0;
    for (auto _ : state) {
        bool done = true;
        for (GameSprite* s : stage.sprites) {
            int value = std::min(255, s->getOpacity() + 1);
            s->setOpacity(static_cast<uint8_t>(value));
            done = done && value >= 255;
        }
        benchmark::DoNotOptimize(done);
        if (++steps == kStepsBeforeReset) {
            state.PauseTiming();
            stage.reset();
            steps = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BareOpacityStep);

} // namespace

BENCH_RATIOS({"layer fade-in step, 5,000 sprites on 81 layers: registry / bare loop", "BM_LayerFadeInStep",
              "BM_BareOpacityStep", 1.5});
