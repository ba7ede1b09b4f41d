// The render component: its node joins the owner when the component is added and leaves with
// it; from JSON and binary records it makes sprites of files and of sheet frames, armatures of
// JSON and binary armature files and widget trees of layout files, and refuses other kinds,
// missing or damaged files and names outside the resource root.

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCNode.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/GUI/widgets/TouchGroup.h"
#include "extensions/GUI/widgets/Widget.h"
#include "extensions/armature/CCArmature.h"
#include "extensions/armature/animation/CCArmatureAnimation.h"
#include "extensions/armature/utils/CCArmatureDataManager.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/factory/ObjectFactory.h"
#include "extensions/scene/CCComRender.h"
#include "extensions/scene/SceneComponentData.h"
#include "platform/ResourceRoot.h"
#include "tests/support/CsbWriter.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/extensions/scene/ComponentRecord.h"
#include "tests/extensions/scene/SceneFixtures.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::extension;
using testsupport::RGBA;

namespace {

// Members in the order of the binary record's fixed positions: 1 class name, 2 name,
// 4 file description, 6 the armature action.
std::string renderRecordJson(const std::string& className, const std::string& path, const std::string& plist, int type,
                             const std::string& action = "")
{
    return R"({"id":0,"classname":")" + className + R"(","name":"look","x":0,"fileData":{"path":")" + path +
           R"(","plistFile":")" + plist + R"(","resourceType":)" + std::to_string(type) +
           R"(},"loop":0,"selectedactionname":")" + action + R"("})";
}

class RenderComponentTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        engine::platform::setResourceRoot(dir.path());
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->push();
        CCDirector::sharedDirector();
    }
    void TearDown() override
    {
        GUIReader::destroyInstance();
        CCArmatureDataManager::purge();
        CCPoolManager::sharedPoolManager()->pop();
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        CCTextureCache::purgeSharedTextureCache();
        CCDirector::sharedDirector()->purgeDirector();
        CCFileUtils::purgeFileUtils();
        engine::platform::setResourceRoot("");
        GLTest::TearDown();
    }
    void writePNG(const std::string& name, int size)
    {
        std::vector<unsigned char> pixels(size_t(size * size * 4), 200);
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(pixels.data(), int(pixels.size()), CCImage::kFormatRawData, size, size, 8));
        ASSERT_TRUE(image.saveToFile(dir.file(name).c_str(), false));
    }
    void write(const std::string& name, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
    }
    testsupport::TempDir dir;
};

TEST_F(RenderComponentTest, TheNodeJoinsTheOwnerWithTheComponentAndLeavesWithIt)
{
    CCNode* owner = CCNode::create();
    CCNode* shown = CCNode::create();
    CCComRender* render = CCComRender::create(shown, "look");
    ASSERT_TRUE(owner->addComponent(render));
    EXPECT_EQ(shown->getParent(), owner);
    render->setNode(CCNode::create());  // switching the node leaves the owner's children alone
    EXPECT_EQ(shown->getParent(), owner);
    render->setNode(shown);
    owner->removeComponent("look");
    EXPECT_EQ(shown->getParent(), nullptr);
    EXPECT_NE(dynamic_cast<CCComRender*>(ObjectFactory::sharedFactory()->createComponent("CCSprite")), nullptr);
}

TEST_F(RenderComponentTest, RecordsMakeSpritesOfFilesAndFramesAndRefuseTheRest)
{
    writePNG("scenes/art/stone.png", 8);
    writePNG("scenes/art/pack.png", 4);
    writePNG("scenes/art/photo.jpg", 8);
    std::ofstream(dir.file("scenes/art/pack.plist"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>pebble</key><dict><key>frame</key><string>{{0,0},{2,3}}</string>"
           "<key>sourceSize</key><string>{2,3}</string></dict></dict>"
           "<key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>\n";
    const std::string scene = dir.file("scenes/level.json");

    struct Case {
        std::string json;
        float width;  // 0: refused
    } cases[] = {
        {renderRecordJson("CCSprite", "art/stone.png", "", 0), 8},
        {renderRecordJson("CCSprite", "pebble", "art/pack.plist", 1), 2},
        {renderRecordJson("CCSprite", "art/photo.jpg", "", 0), 0},
        {renderRecordJson("CCSprite", "art/gone.png", "", 0), 0},
        {renderRecordJson("CCSprite", "../../../../stone.png", "", 0), 0},
        {renderRecordJson("CCSprite", "art/stone.png", "", 2), 0},
        {renderRecordJson("CCParticleSystemQuad", "art/missing.plist", "", 0), 0},
        {renderRecordJson("CCTMXTiledMap", "art/stone.png", "", 0), 0},
        {renderRecordJson("CCArmature", "art/stone.png", "", 0), 0},
        {renderRecordJson("CCLight", "art/stone.png", "", 0), 0},
        {R"({"classname":"CCSprite"})", 0},
    };
    for (const bool binary : {false, true}) {
        for (const Case& c : cases) {
            if (binary && c.json.find("fileData") == std::string::npos) continue;
            scenetest::ComponentRecord record(c.json, binary, scene);
            auto* render = static_cast<CCComRender*>(CCComRender::createInstance());
            const bool made = render->serialize(record.data());
            SCOPED_TRACE(c.json + (binary ? " binary" : " json"));
            EXPECT_EQ(made, c.width > 0);
            if (made) {
                auto* sprite = dynamic_cast<CCSprite*>(render->getNode());
                ASSERT_NE(sprite, nullptr);
                EXPECT_FLOAT_EQ(sprite->getContentSize().width, c.width);
                EXPECT_STREQ(render->getName(), "look");
            } else {
                EXPECT_EQ(render->getNode(), nullptr);
            }
        }
    }
    EXPECT_FALSE(static_cast<CCComRender*>(CCComRender::createInstance())->serialize(nullptr));
}

TEST_F(RenderComponentTest, ArmaturesAndWidgetTreesComeFromTheirFilesInEitherForm)
{
    using testsupport::ArmatureWriter;
    const std::string reed = ArmatureWriter::json(scenetest::reedArmature());
    write("scenes/anim/reed.ExportJson", reed);
    write("scenes/anim/reed.csb", ArmatureWriter::csbFromJson(reed, true));
    write("scenes/anim/bare.csb", ArmatureWriter::csbFromJson(R"({"content_scale":1,"animation_data":[]})"));
    write("scenes/anim/nameless.json", R"({"armature_data":[{"bone_data":[]}]})");
    write("scenes/anim/broken.json", reed.substr(0, reed.size() / 2));
    const std::string layout = R"({"version":"1.0.0.0","designWidth":40,"designHeight":30,"widgetTree":{
        "classname":"Panel","options":{"name":"hud","width":40,"height":30},
        "children":[{"classname":"Button","options":{"name":"go"}}]}})";
    write("scenes/ui/panel.json", layout);
    rapidjson::Document document;
    document.Parse(layout.c_str());
    const std::vector<unsigned char> csb = testsupport::CsbWriter::writeJson(document, "layout", false);
    write("scenes/ui/panel.csb", std::string(csb.begin(), csb.end()));
    write("scenes/ui/panel.txt", layout);
    const std::string scene = dir.file("scenes/level.json");

    struct Case {
        std::string json;
        std::string shows;  // "": refused
    } cases[] = {
        {renderRecordJson("CCArmature", "anim/reed.ExportJson", "", 0), "reed idle"},
        {renderRecordJson("CCArmature", "anim/reed.csb", "", 0, "sway"), "reed sway"},
        {renderRecordJson("CCArmature", "anim/bare.csb", "", 0, "sway"), ""},
        {renderRecordJson("CCArmature", "anim/nameless.json", "", 0), ""},
        {renderRecordJson("CCArmature", "anim/broken.json", "", 0), ""},
        {renderRecordJson("CCArmature", "anim/none.csb", "", 0), ""},
        {renderRecordJson("GUIComponent", "ui/panel.json", "", 0), "widgets hud"},
        {renderRecordJson("GUIComponent", "ui/panel.csb", "", 0), "widgets hud"},
        {renderRecordJson("GUIComponent", "ui/panel.txt", "", 0), ""},
        {renderRecordJson("GUIComponent", "ui/none.json", "", 0), ""},
    };
    for (const bool binary : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.json + (binary ? " binary" : " json"));
            scenetest::ComponentRecord record(c.json, binary, scene);
            auto* render = static_cast<CCComRender*>(CCComRender::createInstance());
            const bool made = render->serialize(record.data());
            std::string shows;
            if (auto* armature = dynamic_cast<CCArmature*>(render->getNode())) {
                const bool playing = armature->getAnimation()->isPlaying();
                shows = armature->getName() + std::string(" ") +
                        (playing ? armature->getAnimation()->getCurrentMovementID() : "idle");
            } else if (auto* group = dynamic_cast<ui::TouchGroup*>(render->getNode())) {
                ui::Widget* hud = group->getWidgetByName("hud");
                shows = std::string("widgets ") + (hud != nullptr ? "hud" : "-");
                EXPECT_TRUE(hud != nullptr && hud->getChildByName("go") != nullptr);
            }
            EXPECT_EQ(made, !c.shows.empty());
            EXPECT_EQ(shows, c.shows);
        }
    }
}

}  // namespace
