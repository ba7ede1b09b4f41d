// A generated layout of 1,000 widgets (nine panels of image views and buttons under one root
// panel, every texture a cached sprite frame, no text) loaded from its JSON file and from its
// binary file through the GUI reader, beside a bare RapidJSON parse of the same JSON bytes that
// builds and frees plain records of the same widgets. Both sides free what they built inside
// the timed loop.

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/HeadlessGLContext.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/GUI/widgets/Widget.h"
#include "platform/ResourceRoot.h"
#include "tests/support/CsbWriter.h"

#include <benchmark/benchmark.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "RatioReport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::extension;

namespace {

constexpr int kPanels = 9;
constexpr int kPerPanel = 110;  // 1 root + 9 panels + 990 leaves = 1,000 widgets

typedef rapidjson::Writer<rapidjson::StringBuffer> LayoutBenchWriter;

void layoutBenchCommon(LayoutBenchWriter& w, const std::string& name, int tag, float x, float y, float width,
                       float height)
{
    w.Key("name"), w.String(name.c_str());
    w.Key("tag"), w.Int(tag);
    w.Key("actiontag"), w.Int(tag);
    w.Key("x"), w.Double(x);
    w.Key("y"), w.Double(y);
    w.Key("width"), w.Double(width);
    w.Key("height"), w.Double(height);
    w.Key("ignoreSize"), w.Bool(false);
    w.Key("touchAble"), w.Bool(tag % 3 == 0);
    w.Key("visible"), w.Bool(true);
    w.Key("opacity"), w.Int(255);
    w.Key("anchorPointX"), w.Double(0.5);
    w.Key("anchorPointY"), w.Double(0.5);
}

void layoutBenchFrame(LayoutBenchWriter& w, const char* key, const char* frame)
{
    w.Key(key);
    w.StartObject();
    w.Key("path"), w.String(frame);
    w.Key("plistFile"), w.String("sheet.plist");
    w.Key("resourceType"), w.Int(1);
    w.EndObject();
}

void layoutBenchPanelOptions(LayoutBenchWriter& w, const std::string& name, int tag, float x, float y)
{
    w.Key("options");
    w.StartObject();
    layoutBenchCommon(w, name, tag, x, y, 320, 48);
    w.Key("colorType"), w.Int(1);
    w.Key("bgColorR"), w.Int(40);
    w.Key("bgColorG"), w.Int(60);
    w.Key("bgColorB"), w.Int(80);
    w.Key("bgColorOpacity"), w.Int(255);
    w.Key("clipAble"), w.Bool(false);
    w.EndObject();
}

std::string layoutBenchJson()
{
    rapidjson::StringBuffer out;
    LayoutBenchWriter w(out);
    w.StartObject();
    w.Key("version"), w.String("0.2.5.0");
    w.Key("designWidth"), w.Int(320);
    w.Key("designHeight"), w.Int(480);
    w.Key("widgetTree");
    w.StartObject();
    w.Key("classname"), w.String("Panel");
    layoutBenchPanelOptions(w, "root", 0, 0, 0);
    w.Key("children");
    w.StartArray();
    int tag = 1;
    for (int p = 0; p < kPanels; ++p) {
        w.StartObject();
        w.Key("classname"), w.String("Panel");
        layoutBenchPanelOptions(w, "panel" + std::to_string(p), tag++, 0, static_cast<float>(p * 50));
        w.Key("children");
        w.StartArray();
        for (int i = 0; i < kPerPanel; ++i) {
            const bool button = i % 2 == 1;
            w.StartObject();
            w.Key("classname"), w.String(button ? "Button" : "ImageView");
            w.Key("options");
            w.StartObject();
            layoutBenchCommon(w, (button ? "button" : "image") + std::to_string(i), tag++,
                              static_cast<float>(i % 20) * 16, static_cast<float>(i / 20) * 8, 16, 16);
            if (button) {
                w.Key("scale9Enable"), w.Bool(false);
                layoutBenchFrame(w, "normalData", "tile.png");
                layoutBenchFrame(w, "pressedData", "knob.png");
                layoutBenchFrame(w, "disabledData", "tile.png");
            } else {
                layoutBenchFrame(w, "fileNameData", "tile.png");
            }
            w.EndObject();
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    w.EndObject();
    return std::string(out.GetString(), out.GetSize());
}

struct LayoutBenchStage {
    std::unique_ptr<HeadlessGLContext> gl = HeadlessGLContext::create(64, 64);
    std::string folder;
    std::string json = layoutBenchJson();

    LayoutBenchStage()
    {
        char pattern[] = "/tmp/bench_layout_XXXXXX";
        if (!gl || !mkdtemp(pattern))
            return;
        folder = pattern;
        CCConfiguration::sharedConfiguration()->gatherGPUInfo();
        platform::setResourceRoot(folder);
        CCFileUtils::purgeFileUtils();
        CCDirector::sharedDirector();
        setLogStream(nullptr);
        std::vector<unsigned char> pixels(32 * 16 * 4, 255);
        ImageToWrite image;
        image.pixels = pixels.data();
        image.width = 32;
        image.height = 16;
        writePNGFile((folder + "/sheet.png").c_str(), image, true);
        std::ofstream(folder + "/sheet.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
               "<key>tile.png</key><dict><key>frame</key><string>{{0,0},{16,16}}</string></dict>"
               "<key>knob.png</key><dict><key>frame</key><string>{{16,0},{16,16}}</string></dict></dict>"
               "<key>metadata</key><dict><key>format</key><integer>1</integer><key>textureFileName</key>"
               "<string>sheet.png</string></dict></dict></plist>\n";
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile((folder + "/sheet.plist").c_str());
        std::ofstream(folder + "/screen.json", std::ios::binary) << json;
        rapidjson::Document document;
        document.Parse(json.c_str());
        const std::vector<unsigned char> csb = testsupport::CsbWriter::writeJson(document, "layout", false);
        std::ofstream(folder + "/screen.csb", std::ios::binary)
            .write(reinterpret_cast<const char*>(csb.data()), static_cast<std::streamsize>(csb.size()));
    }
    ~LayoutBenchStage()
    {
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }
};

LayoutBenchStage& layoutStage()
{
    static LayoutBenchStage s;
    return s;
}

// Counts the widgets under a root, itself included.
int layoutBenchCount(ui::Widget* widget)
{
    int count = 1;
    CCArray* children = widget->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i)
        if (auto* child = dynamic_cast<ui::Widget*>(children->objectAtIndex(i)))
            count += layoutBenchCount(child);
    return count;
}

void layoutBenchLoad(benchmark::State& state, bool binary)
{
    LayoutBenchStage& stage = layoutStage();
    if (stage.folder.empty()) {
        state.SkipWithError("no GL context or folder");
        return;
    }
    GUIReader* reader = GUIReader::sharedGUIReader();
    for (auto _ : state) {
        CCPoolManager::sharedPoolManager()->push();
        ui::Widget* root = binary ? reader->loadWidgetFromBinaryFile("screen.csb")
                                  : reader->loadWidgetFromJsonFile("screen.json");
        if (!root || root->getChildrenCount() != static_cast<unsigned>(kPanels)) {
            state.SkipWithError("the layout was not read in full");
            CCPoolManager::sharedPoolManager()->pop();
            return;
        }
        benchmark::DoNotOptimize(root);
        CCPoolManager::sharedPoolManager()->pop();
    }
    CCPoolManager::sharedPoolManager()->push();
    ui::Widget* root = binary ? reader->loadWidgetFromBinaryFile("screen.csb")
                              : reader->loadWidgetFromJsonFile("screen.json");
    state.counters["widgets"] = root ? layoutBenchCount(root) : 0;
    CCPoolManager::sharedPoolManager()->pop();
}

void BM_LayoutFromJsonFile(benchmark::State& state) { layoutBenchLoad(state, false); }
void BM_LayoutFromCsbFile(benchmark::State& state) { layoutBenchLoad(state, true); }

// The bare side of the pair: what a careful hand-written loader does with the same bytes.
// It reads the file, parses it, then builds a plain record of every widget (its class, name,
// numbers, flags and texture names) in one pass over each object's members, and frees it all
// again, as the reader's loop also tears its widgets down. It parses without recursion, as
// the reader must for files whose nesting nothing bounds (the recursive parse is some 15%
// faster and would let a deep file exhaust the stack). The reader builds live widgets from the
// same information; the ratio is what that costs over bare read, parse and build.
struct BareLayoutRecord {
    std::string className;
    std::string name;
    int tag = 0;
    int actionTag = 0;
    float x = 0, y = 0, width = 0, height = 0, anchorX = 0.5f, anchorY = 0.5f;
    bool ignoreSize = false, touchAble = false, visible = true, scale9 = false, clip = false;
    int opacity = 255;
    int colour[4] = {255, 255, 255, 255};
    std::string textures[3];
    std::vector<BareLayoutRecord> children;
};

int bareLayoutTextureSlot(const char* key)
{
    if (std::strcmp(key, "fileNameData") == 0 || std::strcmp(key, "normalData") == 0)
        return 0;
    if (std::strcmp(key, "pressedData") == 0)
        return 1;
    if (std::strcmp(key, "disabledData") == 0)
        return 2;
    return -1;
}

void bareLayoutOptions(const rapidjson::Value& options, BareLayoutRecord& record)
{
    for (auto m = options.MemberBegin(); m != options.MemberEnd(); ++m) {
        const char* key = m->name.GetString();
        const rapidjson::Value& v = m->value;
        if (std::strcmp(key, "name") == 0 && v.IsString())
            record.name.assign(v.GetString(), v.GetStringLength());
        else if (std::strcmp(key, "tag") == 0 && v.IsInt())
            record.tag = v.GetInt();
        else if (std::strcmp(key, "actiontag") == 0 && v.IsInt())
            record.actionTag = v.GetInt();
        else if (std::strcmp(key, "x") == 0 && v.IsNumber())
            record.x = static_cast<float>(v.GetDouble());
        else if (std::strcmp(key, "y") == 0 && v.IsNumber())
            record.y = static_cast<float>(v.GetDouble());
        else if (std::strcmp(key, "width") == 0 && v.IsNumber())
            record.width = static_cast<float>(v.GetDouble());
        else if (std::strcmp(key, "height") == 0 && v.IsNumber())
            record.height = static_cast<float>(v.GetDouble());
        else if (std::strcmp(key, "anchorPointX") == 0 && v.IsNumber())
            record.anchorX = static_cast<float>(v.GetDouble());
        else if (std::strcmp(key, "anchorPointY") == 0 && v.IsNumber())
            record.anchorY = static_cast<float>(v.GetDouble());
        else if (std::strcmp(key, "ignoreSize") == 0)
            record.ignoreSize = v.IsTrue();
        else if (std::strcmp(key, "touchAble") == 0)
            record.touchAble = v.IsTrue();
        else if (std::strcmp(key, "visible") == 0)
            record.visible = v.IsTrue();
        else if (std::strcmp(key, "scale9Enable") == 0)
            record.scale9 = v.IsTrue();
        else if (std::strcmp(key, "clipAble") == 0)
            record.clip = v.IsTrue();
        else if (std::strcmp(key, "opacity") == 0 && v.IsInt())
            record.opacity = v.GetInt();
        else if (std::strcmp(key, "bgColorR") == 0 && v.IsInt())
            record.colour[0] = v.GetInt();
        else if (std::strcmp(key, "bgColorG") == 0 && v.IsInt())
            record.colour[1] = v.GetInt();
        else if (std::strcmp(key, "bgColorB") == 0 && v.IsInt())
            record.colour[2] = v.GetInt();
        else if (std::strcmp(key, "bgColorOpacity") == 0 && v.IsInt())
            record.colour[3] = v.GetInt();
        else if (v.IsObject()) {
            const int slot = bareLayoutTextureSlot(key);
            auto path = v.FindMember("path");
            if (slot >= 0 && path != v.MemberEnd() && path->value.IsString())
                record.textures[slot].assign(path->value.GetString(), path->value.GetStringLength());
        }
    }
}

void bareLayoutWidget(const rapidjson::Value& node, BareLayoutRecord& record)
{
    for (auto m = node.MemberBegin(); m != node.MemberEnd(); ++m) {
        const char* key = m->name.GetString();
        if (std::strcmp(key, "classname") == 0 && m->value.IsString()) {
            record.className.assign(m->value.GetString(), m->value.GetStringLength());
        } else if (std::strcmp(key, "options") == 0 && m->value.IsObject()) {
            bareLayoutOptions(m->value, record);
        } else if (std::strcmp(key, "children") == 0 && m->value.IsArray()) {
            record.children.resize(m->value.Size());
            for (rapidjson::SizeType i = 0; i < m->value.Size(); ++i)
                bareLayoutWidget(m->value[i], record.children[i]);
        }
    }
}

int bareLayoutCount(const BareLayoutRecord& record)
{
    int count = 1;
    for (const BareLayoutRecord& child : record.children)
        count += bareLayoutCount(child);
    return count;
}

void BM_BareJsonParseAndBuild(benchmark::State& state)
{
    const std::string& text = layoutStage().json;
    const std::string path = layoutStage().folder + "/screen.json";
    int widgets = 0;
    std::string bytes;
    for (auto _ : state) {
        // The file is read on both sides: the reader's loop reads it through the file utilities.
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file)
            break;
        bytes.resize(text.size());
        const size_t read = std::fread(&bytes[0], 1, bytes.size(), file);
        std::fclose(file);
        rapidjson::Document document;
        document.Parse<rapidjson::kParseIterativeFlag>(bytes.c_str(), read);
        auto root = std::make_unique<BareLayoutRecord>();
        auto tree = document.FindMember("widgetTree");
        if (tree != document.MemberEnd())
            bareLayoutWidget(tree->value, *root);
        widgets = static_cast<int>(root->children.size());
        benchmark::DoNotOptimize(root.get());
    }
    if (widgets != kPanels) {
        state.SkipWithError("the bare build did not read the tree");
        return;
    }
    auto root = std::make_unique<BareLayoutRecord>();
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    bareLayoutWidget(document["widgetTree"], *root);
    state.counters["widgets"] = bareLayoutCount(*root);
    state.counters["bytes"] = static_cast<double>(text.size());
}

}  // namespace

BENCHMARK(BM_LayoutFromJsonFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutFromCsbFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareJsonParseAndBuild)->Unit(benchmark::kMillisecond);

BENCH_RATIOS({"layout of 1,000 widgets: JSON file load / bare parse and build of plain records",
              "BM_LayoutFromJsonFile", "BM_BareJsonParseAndBuild", 3.0},
             {"layout of 1,000 widgets: .csb file load / JSON file load", "BM_LayoutFromCsbFile",
              "BM_LayoutFromJsonFile", 1.0});
