// A generated scene file of 2,000 nodes (sprites on a cached texture's frame and layers, under
// one root; every tenth node animates its opacity in a sequence) read in full, beside a bare
// function that builds the same tree with direct engine calls: the same nodes with the same
// positions, tags and frames, and for every tenth node the fade it would animate.

#include "engine/CCAutoreleasePool.h"
#include "engine/CCConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/layers_scenes/CCLayer.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/HeadlessGLContext.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "extensions/scene_file/CCBReader.h"
#include "extensions/scene_file/CCNodeLoaderLibrary.h"
#include "extensions/support/CCData.h"
#include "platform/ResourceRoot.h"
#include "tests/support/CcbiWriter.h"

#include <benchmark/benchmark.h>

#include "RatioReport.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::extension;

namespace {

constexpr int kNodes = 2000;

bool ccbiBenchIsLayer(int i) { return i % 4 == 3; }
bool ccbiBenchIsAnimated(int i) { return i % 10 == 0; }
float ccbiBenchX(int i) { return static_cast<float>(i % 40) * 8; }
float ccbiBenchY(int i) { return static_cast<float>(i / 40) * 9; }

testsupport::CcbiWriter::Bytes ccbiBenchDocument()
{
    testsupport::CcbiWriter w;
    w.u(1).f(1).str("pulse").u(0).s(-1).u(0).u(0);
    w.s(-1);
    w.nodeHead("CCNode").u(0).u(0).u(0).u(kNodes);
    for (int i = 0; i < kNodes; ++i) {
        const bool layer = ccbiBenchIsLayer(i);
        w.nodeHead(layer ? "CCLayer" : "CCSprite");
        if (ccbiBenchIsAnimated(i)) {
            w.u(1).u(0).u(1).str("opacity").u(12).u(2);
            w.f(0).u(1).byte(255).f(1).u(1).byte(0);
        } else {
            w.u(0);
        }
        w.u(layer ? 2 : 4).u(0);
        w.prop(0, "position").f(ccbiBenchX(i)).f(ccbiBenchY(i)).u(0);
        w.prop(6, "tag").s(i);
        if (!layer) {
            w.prop(10, "displayFrame").str("").str("tile.png");
            w.prop(12, "opacity").byte(255);
        }
        w.u(0);
    }
    return w.finish();
}

struct CcbiBenchStage {
    std::unique_ptr<HeadlessGLContext> gl = HeadlessGLContext::create(64, 64);
    std::string folder;
    testsupport::CcbiWriter::Bytes document = ccbiBenchDocument();

    CcbiBenchStage()
    {
        char pattern[] = "/tmp/bench_ccbi_XXXXXX";
        if (!mkdtemp(pattern)) return;
        folder = pattern;
        CCConfiguration::sharedConfiguration()->gatherGPUInfo();
        platform::setResourceRoot(folder);
        CCFileUtils::purgeFileUtils();
        std::vector<unsigned char> pixels(16 * 16 * 4, 255);
        ImageToWrite image;
        image.pixels = pixels.data();
        image.width = 16;
        image.height = 16;
        writePNGFile((folder + "/tile.png").c_str(), image, true);
        CCDirector::sharedDirector();
        setLogStream(nullptr);
    }
    ~CcbiBenchStage()
    {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
};

CcbiBenchStage& ccbiStage()
{
    static CcbiBenchStage s;
    return s;
}

void BM_CcbiRead(benchmark::State& state)
{
    CcbiBenchStage& stage = ccbiStage();
    if (!stage.gl) {
        state.SkipWithError("no GL context");
        return;
    }
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::sharedLibrary();
    for (auto _ : state) {
        CCPoolManager::sharedPoolManager()->push();
        auto* reader = new CCBReader(library);
        CCData* data = CCData::create(stage.document.data(), stage.document.size());
        CCNode* root = reader->readNodeGraphFromData(data, nullptr, CCSize(320, 480));
        if (root == nullptr || root->getChildrenCount() != static_cast<unsigned>(kNodes)) {
            state.SkipWithError("the file was not read in full");
            reader->release();
            CCPoolManager::sharedPoolManager()->pop();
            return;
        }
        benchmark::DoNotOptimize(root);
        reader->release();
        CCPoolManager::sharedPoolManager()->pop();
    }
}

void BM_BareBuild(benchmark::State& state)
{
    CcbiBenchStage& stage = ccbiStage();
    if (!stage.gl) {
        state.SkipWithError("no GL context");
        return;
    }
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage((stage.folder + "/tile.png").c_str());
    for (auto _ : state) {
        CCPoolManager::sharedPoolManager()->push();
        CCNode* root = CCNode::create();
        std::vector<CCAction*> fades;
        for (int i = 0; i < kNodes; ++i) {
            CCNode* node = nullptr;
            if (ccbiBenchIsLayer(i)) {
                node = CCLayer::create();
            } else {
                const CCSize size = texture->getContentSize();
                CCSprite* sprite = CCSprite::create();
                sprite->setDisplayFrame(CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height)));
                sprite->setOpacity(255);
                node = sprite;
            }
            node->setPosition(CCPoint(ccbiBenchX(i), ccbiBenchY(i)));
            node->setTag(i);
            if (ccbiBenchIsAnimated(i)) fades.push_back(CCFadeTo::create(1, 0));
            root->addChild(node);
        }
        if (root->getChildrenCount() != static_cast<unsigned>(kNodes)) {
            state.SkipWithError("the bare build is short");
            CCPoolManager::sharedPoolManager()->pop();
            return;
        }
        benchmark::DoNotOptimize(fades.data());
        CCPoolManager::sharedPoolManager()->pop();
    }
}

}  // namespace

BENCHMARK(BM_CcbiRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBuild)->Unit(benchmark::kMillisecond);

BENCH_RATIOS({"scene file of 2,000 nodes: reader / bare build", "BM_CcbiRead", "BM_BareBuild", 2.0});
