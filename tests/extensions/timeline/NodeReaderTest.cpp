// Node files of the timeline editor built into trees: the common properties, sprites from
// cached frames, widgets in touch groups, nested files with their own animations, and files
// that are missing, damaged or name things outside the resource root.

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCNodeRGBA.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "extensions/GUI/widgets/Button.h"
#include "extensions/GUI/widgets/Label.h"
#include "extensions/GUI/widgets/Layout.h"
#include "extensions/GUI/widgets/TouchGroup.h"
#include "extensions/timeline/ActionTimeline.h"
#include "extensions/timeline/ActionTimelineCache.h"
#include "extensions/timeline/NodeCreateCallFunc.h"
#include "extensions/timeline/NodeReader.h"
#include "extensions/timeline/TimelineActionData.h"
#include "platform/ResourceRoot.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/PixelProjection.h"
#include "tests/support/TempDir.h"
#include "tests/extensions/timeline/TimelineFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;
using namespace studio::timeline;
using testsupport::RGBA;

namespace {

int actionTagOf(CCNode* node)
{
    auto* data = dynamic_cast<TimelineActionData*>(node->getUserObject());
    return data != nullptr ? data->getActionTag() : -1;
}

class NodeReaderTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        engine::platform::setResourceRoot(dir.path());
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->push();
        CCDirector::sharedDirector();
        ccGLInvalidateStateCache();
        testsupport::loadPixelProjection(kWidth, kHeight);
    }
    void TearDown() override
    {
        NodeReader::destroyInstance();
        ActionTimelineCache::destroyInstance();
        CCPoolManager::sharedPoolManager()->pop();
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        CCTextureCache::purgeSharedTextureCache();
        CCDirector::sharedDirector()->purgeDirector();
        CCFileUtils::purgeFileUtils();
        engine::platform::setResourceRoot("");
        GLTest::TearDown();
    }
    void write(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        std::ofstream(dir.file(name)) << text;
    }
    void writePNG(const std::string& name, int size, RGBA colour)
    {
        std::vector<unsigned char> pixels;
        for (int i = 0; i < size * size; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(pixels.data(), int(pixels.size()), CCImage::kFormatRawData, size, size, 8));
        ASSERT_TRUE(image.saveToFile(dir.file(name).c_str(), false));
    }
    // A sheet with one 4x4 frame "leaf" on its texture.
    void writeSheet(const std::string& name)
    {
        write(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
                    "<key>leaf</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
                    "<key>sourceSize</key><string>{4,4}</string></dict></dict>"
                    "<key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>\n");
    }
    testsupport::TempDir dir;
};

TEST_F(NodeReaderTest, BuildsTheTreeWithItsPropertiesSpritesAndWidgets)
{
    writeSheet("scene/sheet.plist");
    writePNG("scene/sheet.png", 4, RGBA{0, 0, 255, 255});
    write("scene/walk.json", timelinetest::walkNodeFile());

    CCNode* root = NodeReader::sharedNodeReader()->createNodeFromFile("scene/walk.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(NodeReader::sharedNodeReader()->getFilePath(), "scene/");
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(actionTagOf(root), 1);

    CCNode* hidden = root->getChildByTag(11);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FLOAT_EQ(hidden->getPositionX(), 5);
    EXPECT_EQ(actionTagOf(hidden), 2);

    CCNode* skewed = root->getChildByTag(12);
    ASSERT_NE(skewed, nullptr);
    EXPECT_TRUE(skewed->isVisible());
    EXPECT_FLOAT_EQ(skewed->getRotationX(), 30);
    EXPECT_FLOAT_EQ(skewed->getRotationY(), 30);
    auto* white = dynamic_cast<CCNodeRGBA*>(skewed);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getOpacity(), 255);
    EXPECT_EQ(white->getColor().r, 255);

    auto* tinted = dynamic_cast<CCNodeRGBA*>(root->getChildByTag(13));
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->getOpacity(), 128);
    EXPECT_EQ(tinted->getColor().g, 20);

    EXPECT_EQ(root->getChildByTag(14), nullptr);  // unknown class: skipped with its children
    EXPECT_EQ(root->getChildByTag(15), nullptr);

    // The frame of the file's own sheet, not an image file named "leaf".
    auto* leaf = dynamic_cast<CCSprite*>(root->getChildByTag(16));
    ASSERT_NE(leaf, nullptr);
    EXPECT_TRUE(leaf->getContentSize().equals(CCSize(4, 4)));
    EXPECT_TRUE(leaf->isFlipX());
    testsupport::clearTransparent();
    leaf->visit();
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(16, 16), RGBA{0, 0, 255, 255}, 2));

    auto* empty = dynamic_cast<CCSprite*>(root->getChildByTag(17));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getContentSize().equals(CCSize(0, 0)));

    // Widgets sit in touch groups carrying their z order; "Text" reads its "options".
    ui::Widget* button = nullptr;
    ui::Widget* text = nullptr;
    int groups = 0;
    for (unsigned i = 0; i < root->getChildrenCount(); ++i) {
        auto* group = dynamic_cast<ui::TouchGroup*>(root->getChildren()->objectAtIndex(i));
        if (group == nullptr) continue;
        ++groups;
        if (ui::Widget* found = group->getWidgetByTag(18)) {
            button = found;
            EXPECT_EQ(group->getZOrder(), 7);
        }
        if (ui::Widget* found = group->getWidgetByTag(19)) text = found;
    }
    EXPECT_EQ(groups, 2);
    ASSERT_NE(dynamic_cast<ui::Button*>(button), nullptr);
    EXPECT_TRUE(button->isVisible());
    ASSERT_NE(dynamic_cast<ui::Label*>(text), nullptr);
    EXPECT_TRUE(text->isVisible());
}

TEST_F(NodeReaderTest, NodeCreatorsCallTheirTargetAndHoldItUntilTheyGo)
{
    NodeReader* reader = NodeReader::sharedNodeReader();
    const auto plain = static_cast<SEL_NodeCreateFunc>(&NodeReader::createPlainNode);
    EXPECT_EQ(NodeCreateCallFunc::create(nullptr, plain), nullptr);
    EXPECT_EQ(NodeCreateCallFunc::create(reader, nullptr), nullptr);

    const unsigned int held = reader->retainCount();
    CCPoolManager::sharedPoolManager()->push();
    NodeCreateCallFunc* creator = NodeCreateCallFunc::create(reader, plain);
    ASSERT_NE(creator, nullptr);
    EXPECT_EQ(reader->retainCount(), held + 1);
    rapidjson::Document options;
    options.Parse(R"({"tag": 7})");
    CCNode* node = creator->call(options);
    ASSERT_NE(dynamic_cast<CCNodeRGBA*>(node), nullptr);
    EXPECT_EQ(node->getTag(), 7);
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(reader->retainCount(), held);
}

TEST_F(NodeReaderTest, ClonesOfTheFilesActionAnimateTwoTreesAndTheFileIsParsedOnce)
{
    writeSheet("scene/sheet.plist");
    writePNG("scene/sheet.png", 4, RGBA{0, 0, 255, 255});
    write("scene/walk.json", timelinetest::walkNodeFile());
    NodeReader* reader = NodeReader::sharedNodeReader();
    CCNode* first = reader->createNodeFromFile("scene/walk.json");
    // Rewritten on disk: the second tree is read again, its animation is not.
    std::string slower = timelinetest::walkNodeFile();
    slower.replace(slower.find("\"duration\":60"), 13, "\"duration\":90");
    write("scene/walk.json", slower);
    CCNode* second = reader->createNodeFromFile("scene/walk.json");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    ActionTimelineCache* cache = ActionTimelineCache::sharedActionTimelineCache();
    ActionTimeline* one = cache->getActionClone("scene/walk.json");
    ActionTimeline* two = cache->getActionClone("scene/walk.json");
    ASSERT_NE(one, two);
    EXPECT_EQ(two->getDuration(), 60);
    one->startWithTarget(first);
    two->startWithTarget(second);
    one->gotoFrameAndPause(30);
    two->gotoFrameAndPause(60);
    EXPECT_FLOAT_EQ(first->getChildByTag(11)->getPositionX(), 30);
    EXPECT_FLOAT_EQ(second->getChildByTag(11)->getPositionX(), 60);
}

TEST_F(NodeReaderTest, WidgetsReadTheirOptionsAndChildrenWithNamesBesideTheFile)
{
    writePNG("ui/pic.png", 3, RGBA{255, 0, 0, 255});
    writePNG("pic.png", 5, RGBA{0, 255, 0, 255});
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += R"({"classname":"Panel","options":{},"children":[)";
    deep += R"({"classname":"Panel","tag":23,"options":{}})";
    for (int i = 0; i < 300; ++i) deep += "]}";
    write("ui/hud.json", R"({"nodeTree":{"classname":"Node","options":{"visible":true},"children":[
        {"classname":"Panel","tag":21,"visible":true,"options":{"name":"panel","width":40,"height":30},"children":[
          {"classname":"ImageView","options":{"name":"pic","fileNameData":{"path":"pic.png","resourceType":0}}},
          {"classname":"Button","options":{"name":"go"}}]},
        {"classname":"Text","options":{"tag":22,"visible":true,"text":"hello","fontSize":12}},
        )" + deep + R"(]}})");

    CCNode* root = NodeReader::sharedNodeReader()->createNodeFromFile("ui/hud.json");
    ASSERT_NE(root, nullptr);
    ui::Widget* panel = nullptr;
    ui::Widget* text = nullptr;
    for (unsigned i = 0; i < root->getChildrenCount(); ++i) {
        auto* group = dynamic_cast<ui::TouchGroup*>(root->getChildren()->objectAtIndex(i));
        ASSERT_NE(group, nullptr);
        if (ui::Widget* found = group->getWidgetByTag(21)) panel = found;
        if (ui::Widget* found = group->getWidgetByTag(22)) text = found;
        EXPECT_EQ(group->getWidgetByTag(23), nullptr);  // nested past the depth the reader takes
    }
    ASSERT_NE(dynamic_cast<ui::Layout*>(panel), nullptr);
    EXPECT_TRUE(panel->getSize().equals(CCSize(40, 30)));
    EXPECT_NE(panel->getChildByName("go"), nullptr);
    ui::Widget* pic = panel->getChildByName("pic");
    ASSERT_NE(pic, nullptr);
    EXPECT_TRUE(pic->getContentSize().equals(CCSize(3, 3)));  // ui/pic.png, beside the file
    auto* label = dynamic_cast<ui::Label*>(text);
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getStringValue(), "hello");
}

TEST_F(NodeReaderTest, NestedFilesCacheTheirActionAndMoveTheDirectoryForLaterSiblings)
{
    writePNG("scene/parts/dot.png", 2, RGBA{255, 0, 0, 255});
    writePNG("scene/dot.png", 6, RGBA{0, 255, 0, 255});
    write("scene/parts/arm.json", R"({"nodeTree":{"classname":"Node","options":{"tag":2,"visible":true},
        "children":[{"classname":"Node","options":{"fileName":"arm.json","tag":9}}]},
        "action":{"duration":12,"timelines":[]}})");
    write("scene/outer.json", R"({"nodeTree":{"classname":"Node","options":{"visible":true},"children":[
        {"classname":"Node","options":{"fileName":"parts/arm.json","tag":1,"visible":true,"x":3}},
        {"classname":"Sprite","options":{"fileName":"dot.png","tag":3}},
        {"classname":"Sprite","options":{"fileName":"../../../../../etc/hosts","tag":4}},
        {"classname":"Node","options":{"fileName":"../../../../../tmp/away.json","tag":5}},
        {"classname":"Particle","options":{"plistFile":"missing.plist","tag":6}}]}})");

    CCNode* root = NodeReader::sharedNodeReader()->createNodeFromFile("scene/outer.json");
    ASSERT_NE(root, nullptr);
    CCNode* arm = root->getChildByTag(1);
    ASSERT_NE(arm, nullptr);
    EXPECT_FLOAT_EQ(arm->getPositionX(), 3);  // the outer options apply to the nested root
    EXPECT_EQ(arm->getChildByTag(9), nullptr);  // a file inside itself gives nothing
    EXPECT_EQ(NodeReader::sharedNodeReader()->getFilePath(), "scene/parts/");
    EXPECT_EQ(ActionTimelineCache::sharedActionTimelineCache()->getActionClone("scene/parts/arm.json")->getDuration(), 12);

    auto* dot = dynamic_cast<CCSprite*>(root->getChildByTag(3));
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->getContentSize().equals(CCSize(2, 2)));  // scene/parts/dot.png
    for (const int refused : {4, 5, 6}) EXPECT_EQ(root->getChildByTag(refused), nullptr) << refused;
}

TEST_F(NodeReaderTest, BadFilesGiveNoTreeAndAnEmptyActionAndWidgetRootsNeedNoGroup)
{
    write("broken.json", R"({"nodeTree":{"classname":"Node","options":{"visible":tr)");
    write("button.json", R"({"nodeTree":{"classname":"Button","tag":4,"visible":true}})");
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += R"({"classname":"Node","children":[)";
    write("deep.json", R"({"nodeTree":)" + deep);

    NodeReader* reader = NodeReader::sharedNodeReader();
    for (const char* bad : {"missing.json", "broken.json", "deep.json"}) {
        EXPECT_EQ(reader->createNodeFromFile(bad), nullptr) << bad;
        EXPECT_EQ(ActionTimelineCache::sharedActionTimelineCache()->getActionClone(bad)->getDuration(), 0);
    }
    // Deep but well-formed: cut at a depth, no stack exhaustion.
    std::string closed = deep;
    for (int i = 0; i < 5000; ++i) closed += "]}";
    write("deep.json", R"({"nodeTree":)" + closed + "}");
    EXPECT_NE(reader->createNodeFromFile("deep.json"), nullptr);

    reader->setRecordFilePath(false);
    CCNode* button = reader->createNodeFromFile("button.json");
    ASSERT_NE(dynamic_cast<ui::Button*>(button), nullptr);
    EXPECT_EQ(button->getParent(), nullptr);
    EXPECT_EQ(reader->getFilePath(), "");

    NodeReader::destroyInstance();
    NodeReader::destroyInstance();
}

}  // namespace
