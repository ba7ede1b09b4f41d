// A vertical table of 1,000 cells (a sprite and a bitmap-font label each) scrolled 7 points a
// frame, frame by frame (scheduler update, visit and draw into a 320 x 480 headless context,
// waiting for GL to finish), beside a bare loop that moves the same number of visible cell
// nodes under a plain node, renames the ones that come round again, and draws them. One
// benchmark iteration is one frame; each loop runs 600 frames.

#include "engine/CCAutoreleasePool.h"
#include "engine/CCConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCScheduler.h"
#include "engine/label_nodes/CCLabelBMFont.h"
#include "engine/math/GL/matrix.h"
#include "engine/platform/HeadlessGLContext.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "extensions/GUI/CCScrollView/CCTableView.h"
#include "platform/ResourceRoot.h"

#include <benchmark/benchmark.h>

#include "RatioReport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::extension;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 480;
constexpr unsigned int kCells = 1000;
constexpr float kCellHeight = 40.0f;
constexpr float kStep = 7.0f;
constexpr int kFrames = 600;
// Cells that can show at once in a 480-point view of 40-point cells.
constexpr int kVisibleCells = 13;

// A font of 8 x 12 white glyphs for the characters of "item 123".
const char* const kCellFontGlyphs = "item0123456789";

struct TableBenchStage {
    std::unique_ptr<HeadlessGLContext> gl = HeadlessGLContext::create(kWidth, kHeight);
    std::string folder;
    CCTexture2D* icon = nullptr;

    TableBenchStage()
    {
        char pattern[] = "/tmp/bench_table_XXXXXX";
        if (!mkdtemp(pattern))
            return;
        folder = pattern;
        // Textures read their size limit from the configuration, as when the director's view comes up.
        CCConfiguration::sharedConfiguration()->gatherGPUInfo();
        platform::setResourceRoot(folder);
        std::vector<unsigned char> page(128 * 16 * 4, 255);
        ImageToWrite image;
        image.pixels = page.data();
        image.width = 128;
        image.height = 16;
        writePNGFile((folder + "/cell.png").c_str(), image, true);
        std::ofstream fnt(folder + "/cell.fnt");
        fnt << "info face=\"cell\" size=12\ncommon lineHeight=14 base=12 scaleW=128 scaleH=16 pages=1\n"
            << "page id=0 file=\"cell.png\"\n";
        int x = 0;
        for (const char* c = kCellFontGlyphs; *c; ++c, x += 8)
            fnt << "char id=" << int(*c) << " x=" << x << " y=0 width=8 height=12 xoffset=0 yoffset=0 xadvance=9 page=0\n";
        fnt << "char id=32 x=120 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\n";
        fnt.close();
        CCDirector::sharedDirector();
        std::vector<unsigned char> pixels(32 * 32 * 4, 200);
        icon = new CCTexture2D();
        icon->initWithData(pixels.data(), RGBA8888, 32, 32, CCSize(32, 32));
    }
    ~TableBenchStage()
    {
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    void prepareEngine() const
    {
        ccGLInvalidateStateCache();
        glViewport(0, 0, kWidth, kHeight);
        kmMat4 projection;
        kmMat4OrthographicProjection(&projection, 0, kWidth, 0, kHeight, -1, 1);
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadMatrix(&projection);
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLLoadIdentity();
    }
};

TableBenchStage& tableStage()
{
    static TableBenchStage s;
    return s;
}

std::string cellText(unsigned int index) { return "item " + std::to_string(index); }

constexpr int kLabelTag = 1;

// A cell node: the icon at the left, the label beside it.
void fillCell(CCNode* cell, unsigned int index)
{
    CCSprite* sprite = CCSprite::createWithTexture(tableStage().icon);
    sprite->setAnchorPoint(CCPoint(0, 0));
    sprite->setPosition(CCPoint(4, 4));
    cell->addChild(sprite);
    CCLabelBMFont* label = CCLabelBMFont::create(cellText(index).c_str(), "cell.fnt");
    label->setAnchorPoint(CCPoint(0, 0.5f));
    label->setPosition(CCPoint(44, kCellHeight / 2));
    cell->addChild(label, 0, kLabelTag);
}

void renameCell(CCNode* cell, unsigned int index)
{
    static_cast<CCLabelBMFont*>(cell->getChildByTag(kLabelTag))->setString(cellText(index).c_str());
}

class BenchCellSource : public CCTableViewDataSource {
public:
    CCSize tableCellSizeForIndex(CCTableView*, unsigned int) override { return CCSize(kWidth, kCellHeight); }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int index) override
    {
        if (CCTableViewCell* cell = table->dequeueCell()) {
            renameCell(cell, index);
            return cell;
        }
        CCTableViewCell* cell = CCTableViewCell::create();
        fillCell(cell, index);
        return cell;
    }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return kCells; }
};

bool somethingDrawn()
{
    std::vector<unsigned char> frame(size_t(kWidth) * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    for (size_t i = 0; i < frame.size(); i += 4)
        if (frame[i] | frame[i + 1] | frame[i + 2])
            return true;
    return false;
}

void BM_TableViewScroll(benchmark::State& state)
{
    TableBenchStage& s = tableStage();
    if (!s.gl || !s.icon) {
        state.SkipWithError("no GL context");
        return;
    }
    s.prepareEngine();
    CCPoolManager::sharedPoolManager()->push();
    BenchCellSource source;
    CCTableView* table = CCTableView::create(&source, CCSize(kWidth, kHeight));
    table->retain();
    table->setVerticalFillOrder(kCCTableViewFillTopDown);
    table->reloadData();
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    CCPoint offset = table->getContentOffset();
    for (auto _ : state) {
        offset.y += kStep;
        table->setContentOffset(offset);
        scheduler->update(1.0f / 60.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        table->visit();
        glFinish();
    }
    if (!somethingDrawn())
        state.SkipWithError("the table drew nothing");
    state.counters["cells_in_use"] = table->getCellsUsed()->count();
    state.counters["cells_recycled"] = table->getCellsFreed()->count();
    table->release();
    CCPoolManager::sharedPoolManager()->pop();
}

void BM_BareCellNodes(benchmark::State& state)
{
    TableBenchStage& s = tableStage();
    if (!s.gl || !s.icon) {
        state.SkipWithError("no GL context");
        return;
    }
    s.prepareEngine();
    CCPoolManager::sharedPoolManager()->push();
    CCNode* root = CCNode::create();
    root->retain();
    std::vector<CCNode*> cells;
    std::vector<unsigned int> shown;
    for (int k = 0; k < kVisibleCells; ++k) {
        CCNode* cell = CCNode::create();
        fillCell(cell, static_cast<unsigned int>(k));
        root->addChild(cell);
        cells.push_back(cell);
        shown.push_back(static_cast<unsigned int>(k));
    }
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    float scrolled = 0.0f;
    for (auto _ : state) {
        scrolled += kStep;
        const unsigned int first = static_cast<unsigned int>(scrolled / kCellHeight);
        for (int k = 0; k < kVisibleCells; ++k) {
            // Slot k shows the index that is k past the first, reusing its node.
            const unsigned int index = first + static_cast<unsigned int>(k);
            const size_t slot = index % kVisibleCells;
            if (shown[slot] != index) {
                renameCell(cells[slot], index);
                shown[slot] = index;
            }
            cells[slot]->setPosition(CCPoint(0, kHeight - (index + 1) * kCellHeight + scrolled));
        }
        scheduler->update(1.0f / 60.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        root->visit();
        glFinish();
    }
    if (!somethingDrawn())
        state.SkipWithError("the bare loop drew nothing");
    root->release();
    CCPoolManager::sharedPoolManager()->pop();
}

void tableFrames(benchmark::internal::Benchmark* b)
{
    b->UseRealTime()->Unit(benchmark::kMicrosecond)->Iterations(kFrames);
}
BENCHMARK(BM_TableViewScroll)->Apply(tableFrames);
BENCHMARK(BM_BareCellNodes)->Apply(tableFrames);

BENCH_RATIOS({"table of 1,000 cells scrolled: table view / bare cell nodes", "BM_TableViewScroll",
              "BM_BareCellNodes", 1.5});

} // namespace
