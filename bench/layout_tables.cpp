// Layout loading. Table load: a 5,000-row layout table read from disk, split and entered into
// the layout registry through the scene's row adder (the parsed-table cache emptied each time),
// beside a bare std::ifstream read of the same file split with std::from_chars into an
// std::unordered_map of plain structs. Scene layout load: a 300-element scene layout file
// parsed and applied (300 image sprites placed at their entries on a shared layer), beside a
// bare tinyxml2 parse and walk of the same file reading the same attributes plus as many
// engine sprite creations added to the same layer.

#include "Classes/app/GameScene.h"
#include "Classes/data/files/CriFileLoader.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/ScrlLayer.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/platform/HeadlessGLContext.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/textures/CCTextureCache.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include "RatioReport.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kTableRows = 5000;
constexpr int kSceneSprites = 300;
constexpr int kSceneLayer = 7;  // content layer 5 of a scene whose range ends at 1
const char* const kTileName = "bench/tile.png";

class LayoutBenchScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
};

std::string layoutBenchTable()
{
    std::string text;
    for (int i = 0; i < kTableRows; ++i)
        text += std::to_string(i % 640) + "." + std::to_string(i % 10) + "," + std::to_string(i % 960) +
                ".5,120.25,48,24,entry_" + std::to_string(i) + (i % 2 ? ",image_" + std::to_string(i) + ".png" : "") +
                "\n";
    return text;
}

std::string layoutBenchScene()
{
    std::string text = "<GameScene enableHeader=\"false\">\n"
                       "  <Layout path=\"bench/none\" groupName=\"bench\" layer=\"5\">\n";
    for (int i = 0; i < kSceneSprites; ++i)
        text += "    <Sprite layoutName=\"entry_" + std::to_string(i) + "\" texture=\"" + kTileName + "\" zOrder=\"" +
                std::to_string(i % 4) + "\"/>\n";
    return text + "  </Layout>\n</GameScene>\n";
}

struct LayoutBenchStage {
    std::unique_ptr<engine::HeadlessGLContext> gl = engine::HeadlessGLContext::create(64, 64);
    std::string tablePath;
    std::string scene = layoutBenchScene();
    LayoutBenchScene* gameScene = nullptr;
    engine::CCTexture2D* tile = nullptr;

    LayoutBenchStage()
    {
        char pattern[] = "/tmp/bench_layout_XXXXXX";
        if (!gl || !mkdtemp(pattern))
            return;
        tablePath = std::string(pattern) + "/table_640x960.csv";
        std::ofstream(tablePath, std::ios::binary) << layoutBenchTable();
        engine::CCConfiguration::sharedConfiguration()->gatherGPUInfo();
        engine::CCDirector::sharedDirector();
        engine::ccGLInvalidateStateCache();
        std::vector<unsigned char> pixels(16 * 16 * 4, 255);
        auto* image = new engine::CCImage();
        image->initWithImageData(pixels.data(), static_cast<int>(pixels.size()), engine::CCImage::kFormatRawData, 16,
                                 16, 8);
        tile = engine::CCTextureCache::sharedTextureCache()->addUIImage(image, kTileName);
        image->release();
        gameScene = new LayoutBenchScene();
        gameScene->retain();
    }
};

LayoutBenchStage& layoutStage()
{
    static LayoutBenchStage stage;
    return stage;
}

struct BareLayoutRow {
    float x, y, width, height;
    int fontSize;
    std::string image;
};

float bareLayoutNumber(const char* begin, const char* end)
{
    float value = 0.0f;
    std::from_chars(begin, end, value);
    return value;
}

void BM_TableIntoRegistry(benchmark::State& state)
{
    LayoutBenchStage& stage = layoutStage();
    if (!stage.gameScene) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        engine::CCPoolManager::sharedPoolManager()->push();
        CriFileLoader::clearCsvTables();
        stage.gameScene->addLayoutRows(CriFileLoader::loadCsvTableFromFile(stage.tablePath), 0, 0);
        if (LayoutCacheList::shared()->count() != kTableRows) {
            state.SkipWithError("the table was not entered in full");
            engine::CCPoolManager::sharedPoolManager()->pop();
            return;
        }
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
}

void BM_BareTableRead(benchmark::State& state)
{
    LayoutBenchStage& stage = layoutStage();
    std::unordered_map<std::string, BareLayoutRow> rows;
    for (auto _ : state) {
        std::ifstream in(stage.tablePath, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        std::size_t start = 0;
        for (std::size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', start)) {
            const char* p = text.data() + start;
            const char* end = text.data() + lf;
            const char* fields[7][2] = {};
            int count = 0;
            while (p < end && count < 7) {
                const char* comma = p;
                while (comma < end && *comma != ',')
                    ++comma;
                fields[count][0] = p;
                fields[count][1] = comma;
                ++count;
                p = comma + 1;
            }
            BareLayoutRow row{bareLayoutNumber(fields[0][0], fields[0][1]),
                              bareLayoutNumber(fields[1][0], fields[1][1]),
                              bareLayoutNumber(fields[2][0], fields[2][1]),
                              bareLayoutNumber(fields[3][0], fields[3][1]), 0,
                              count > 6 ? std::string(fields[6][0], fields[6][1]) : std::string()};
            std::from_chars(fields[4][0], fields[4][1], row.fontSize);
            rows[std::string(fields[5][0], fields[5][1])] = row;
            start = lf + 1;
        }
        if (rows.size() != kTableRows) {
            state.SkipWithError("the table was not read in full");
            return;
        }
        benchmark::DoNotOptimize(rows);
    }
}

void BM_SceneLayoutApply(benchmark::State& state)
{
    LayoutBenchStage& stage = layoutStage();
    if (!stage.gameScene) {
        state.SkipWithError("no GL context");
        return;
    }
    CriFileLoader::clearCsvTables();
    stage.gameScene->addLayoutRows(CriFileLoader::loadCsvTableFromFile(stage.tablePath), 0, 0);
    ScrlLayer* layer = GameLayer::shared()->getLayer(kSceneLayer);
    for (auto _ : state) {
        engine::CCPoolManager::sharedPoolManager()->push();
        stage.gameScene->applySceneLayoutXml(stage.scene.data(), stage.scene.size());
        if (layer->getChildrenCount() != kSceneSprites) {
            state.SkipWithError("the scene was not built in full");
            engine::CCPoolManager::sharedPoolManager()->pop();
            return;
        }
        layer->removeAllChildrenWithCleanup(true);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
}

void BM_BareXmlAndSprites(benchmark::State& state)
{
    LayoutBenchStage& stage = layoutStage();
    if (!stage.gameScene) {
        state.SkipWithError("no GL context");
        return;
    }
    ScrlLayer* layer = GameLayer::shared()->getLayer(kSceneLayer);
    for (auto _ : state) {
        engine::CCPoolManager::sharedPoolManager()->push();
        tinyxml2::XMLDocument document;
        document.Parse(stage.scene.data(), stage.scene.size());
        const tinyxml2::XMLElement* layout = document.FirstChildElement("GameScene")->FirstChildElement("Layout");
        for (const tinyxml2::XMLElement* e = layout->FirstChildElement(); e; e = e->NextSiblingElement()) {
            int zOrder = 0;
            e->QueryIntAttribute("zOrder", &zOrder);
            benchmark::DoNotOptimize(e->Attribute("layoutName"));
            engine::CCSprite* sprite = engine::CCSprite::createWithTexture(
                engine::CCTextureCache::sharedTextureCache()->textureForKey(e->Attribute("texture")));
            sprite->setAnchorPoint(engine::CCPoint(0, 1));
            sprite->setPosition(engine::CCPoint(10, 10));
            layer->addChild(sprite, zOrder);
        }
        if (layer->getChildrenCount() != kSceneSprites) {
            state.SkipWithError("the scene was not built in full");
            engine::CCPoolManager::sharedPoolManager()->pop();
            return;
        }
        layer->removeAllChildrenWithCleanup(true);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
}

} // namespace

BENCHMARK(BM_TableIntoRegistry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareTableRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneLayoutApply)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareXmlAndSprites)->Unit(benchmark::kMicrosecond);

BENCH_RATIOS({"layout table 5,000 rows: registry / bare ifstream + from_chars", "BM_TableIntoRegistry",
              "BM_BareTableRead", 2.0},
             {"scene layout 300 sprites: scene file / bare tinyxml2 + sprites", "BM_SceneLayoutApply",
              "BM_BareXmlAndSprites", 1.5});
