// Tagged text labels: breaking and laying out a 4,000-character text with a colour or size tag
// every 40 characters in a 560-point box, the run labels included, beside creating the engine's
// TrueType labels for the same runs directly (no parsing, no breaking, no measuring). The
// same for an untagged 20,000-character text. Both render into a headless context.

#include "Classes/ui/StringLabel.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/ui/TaggedTextLayout.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/label_nodes/CCLabelTTF.h"
#include "engine/platform/HeadlessGLContext.h"

#include <benchmark/benchmark.h>

#include "RatioReport.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kBoxWidth = 560.f;
constexpr int kFontSize = 14;
const char* const kFont = "DejaVu Sans";

// Made-up words up to `length` characters, with a tag pair opened every 40 characters when
// `tagged` (colour and size alternating).
std::string benchText(size_t length, bool tagged)
{
    static const char* const words[] = {"dara", "voss", "kelm", "tiran", "uvo", "pelt", "ansa", "morrow", "quel"};
    std::string text;
    size_t visible = 0, nextTag = 40, w = 0;
    bool colour = true, open = false;
    while (visible < length) {
        if (tagged && visible >= nextTag) {
            if (open) text += colour ? "</color>" : "</size>";
            colour = !colour;
            text += colour ? "<color=255:40:40>" : "<size=18>";
            open = true;
            nextTag += 40;
        }
        std::string word = words[w++ % 9];
        word += ' ';
        text += word;
        visible += word.size();
    }
    if (open) text += colour ? "</color>" : "</size>";
    return text;
}

struct Stage {
    std::unique_ptr<engine::HeadlessGLContext> gl = engine::HeadlessGLContext::create(64, 64);
    Stage()
    {
        engine::CCDirector::sharedDirector();
        // Textures read their size limit from the driver, as when the GL view comes up.
        engine::CCConfiguration::sharedConfiguration()->gatherGPUInfo();
        StringLabel::setCurrentFontName(kFont);
    }
};

Stage& stage()
{
    static Stage s;
    return s;
}

std::vector<StringLabel*> layOut(const std::string& text)
{
    LabelLayout layout;
    layout.text = text;
    layout.fontSize = kFontSize;
    layout.width = kBoxWidth;
    layout.fontName = kFont;
    return buildLabelLines(layout);
}

// The (text, size) of every run the layout made, for the direct baseline.
std::vector<std::pair<std::string, int>> runsOf(const std::string& text)
{
    engine::CCPoolManager::sharedPoolManager()->push();
    std::vector<std::pair<std::string, int>> runs;
    for (StringLabel* label : layOut(text)) runs.emplace_back(label->getString(), label->getLabelFontSize());
    engine::CCPoolManager::sharedPoolManager()->pop();
    return runs;
}

void layoutBench(benchmark::State& state, bool tagged, size_t length)
{
    stage();
    const std::string text = benchText(length, tagged);
    for (auto _ : state) {
        engine::CCPoolManager::sharedPoolManager()->push();
        benchmark::DoNotOptimize(layOut(text).size());
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
}

void directBench(benchmark::State& state, bool tagged, size_t length)
{
    stage();
    const std::vector<std::pair<std::string, int>> runs = runsOf(benchText(length, tagged));
    for (auto _ : state) {
        engine::CCPoolManager::sharedPoolManager()->push();
        for (const auto& run : runs) {
            auto* label = new engine::CCLabelTTF();
            label->initWithString(run.first.c_str(), kFont, static_cast<float>(run.second));
            label->autorelease();
            benchmark::DoNotOptimize(label);
        }
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
}

void BM_TaggedLayout(benchmark::State& state) { layoutBench(state, true, 4000); }
void BM_TaggedDirectLabels(benchmark::State& state) { directBench(state, true, 4000); }
void BM_PlainLayout(benchmark::State& state) { layoutBench(state, false, 20000); }
void BM_PlainDirectLabels(benchmark::State& state) { directBench(state, false, 20000); }

} // namespace

BENCHMARK(BM_TaggedLayout)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TaggedDirectLabels)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainLayout)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainDirectLabels)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCH_RATIOS({"tagged 4k in 560 pt: layout / direct labels", "BM_TaggedLayout", "BM_TaggedDirectLabels", 1.5},
             {"plain 20k in 560 pt: layout / direct labels", "BM_PlainLayout", "BM_PlainDirectLabels", 1.5});
