// The render component: its node joins the owner when the component is added and leaves with
// it; from JSON and binary records it makes sprites of files and of sheet frames, and refuses
// other kinds, missing files and names outside the resource root.

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCNode.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "extensions/csb/CsbLoader.h"
#include "extensions/factory/ObjectFactory.h"
#include "extensions/scene/CCComRender.h"
#include "extensions/scene/SceneComponentData.h"
#include "platform/ResourceRoot.h"
#include "tests/support/CsbWriter.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/extensions/scene/ComponentRecord.h"

#include <gtest/gtest.h>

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
std::string renderRecordJson(const std::string& className, const std::string& path, const std::string& plist, int type)
{
    return R"({"id":0,"classname":")" + className + R"(","name":"look","x":0,"fileData":{"path":")" + path +
           R"(","plistFile":")" + plist + R"(","resourceType":)" + std::to_string(type) +
           R"(},"loop":0,"selectedactionname":""})";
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

}  // namespace
