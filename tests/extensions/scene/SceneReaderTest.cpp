// Scene files read as JSON into game objects: components in order up to a null entry, the
// last render component, the listener hearing of unknown ones, both attach modes, the node
// properties with their defaults, and files that are not scenes or cannot be read.

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCNode.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "extensions/scene/CCComAttribute.h"
#include "extensions/scene/CCComRender.h"
#include "extensions/scene/SceneComponentData.h"
#include "extensions/scene/SceneReader.h"
#include "platform/ResourceRoot.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::extension;

namespace {

class SceneReaderTest : public testsupport::GLTest {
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
        SceneReader::purge();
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
    void writePNG(const std::string& name, int size)
    {
        std::vector<unsigned char> pixels(size_t(size * size * 4), 90);
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(pixels.data(), int(pixels.size()), CCImage::kFormatRawData, size, size, 8));
        ASSERT_TRUE(image.saveToFile(dir.file(name).c_str(), false));
    }
    testsupport::TempDir dir;
};

std::string spriteComponent(const std::string& path)
{
    return R"({"classname":"CCSprite","name":"look","fileData":{"path":")" + path +
           R"(","plistFile":"","resourceType":0}})";
}

TEST_F(SceneReaderTest, BuildsGameObjectsWithTheirComponentsInBothAttachModes)
{
    writePNG("levels/art/small.png", 2);
    writePNG("levels/art/large.png", 6);
    write("levels/stats.json", R"({"speed":3})");
    write("levels/one.Json", R"({"classname":"CCNode","objecttag":5,"components":[
        {"classname":"CCComAttribute","name":"stats","fileData":{"path":"stats.json","resourceType":0}}],
      "gameobjects":[
        {"classname":"CCNode","x":4,"visible":0,"objecttag":7,"components":[
          )" + spriteComponent("art/small.png") + "," + spriteComponent("art/large.png") + R"(,
          {"classname":"CCGadget"},
          null,
          {"classname":"CCComAttribute","name":"late","fileData":{"path":"stats.json","resourceType":0}}]},
        {"classname":"CCNode","gameobjects":[{"classname":"Other"}]},
        null,
        {"classname":"CCNode","objecttag":9}]})");

    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        std::vector<std::string> heard;
        std::vector<CCComponent*> made;
        // The component of that name attached to the node, among those the listener heard of.
        const auto componentOn = [&made](CCNode* node, const char* name) -> CCComponent* {
            for (CCComponent* component : made)
                if (component->getOwner() == node && std::string(component->getName()) == name) return component;
            return nullptr;
        };
        SceneReader* reader = SceneReader::sharedSceneReader();
        reader->setComponentListener([&heard, &made](CCComponent* component, SceneComponentData* data) {
            heard.push_back(component != nullptr ? component->getName() : "null");
            if (component != nullptr) made.push_back(component);
            EXPECT_NE(data->json, nullptr);
        });
        CCNode* root = reader->createNodeFromFile("levels/one.Json", mode);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(reader->getRootNode(), root);
        EXPECT_EQ(root->getTag(), 5);
        auto* stats = dynamic_cast<CCComAttribute*>(componentOn(root, "stats"));
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ(stats->getInt("speed"), 3);
        // The null entries stop both lists: three components, two objects after the first.
        EXPECT_EQ(heard, (std::vector<std::string>{"stats", "look", "look", "null"}));
        ASSERT_EQ(root->getChildrenCount(), 2u);

        CCNode* object = root->getChildByTag(7);
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->isVisible());
        EXPECT_FLOAT_EQ(object->getPositionX(), 4);
        EXPECT_EQ(componentOn(object, "late"), nullptr);
        CCSprite* sprite = nullptr;
        if (mode == 0) {
            auto* render = dynamic_cast<CCComRender*>(componentOn(object, "look"));
            ASSERT_NE(render, nullptr);
            sprite = dynamic_cast<CCSprite*>(render->getNode());
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getParent(), object);
        } else {
            sprite = dynamic_cast<CCSprite*>(object);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(componentOn(object, "look"), nullptr);
        }
        EXPECT_FLOAT_EQ(sprite->getContentSize().width, 6);  // the last render component

        CCNode* plain = dynamic_cast<CCNode*>(root->getChildren()->objectAtIndex(1));
        ASSERT_NE(plain, nullptr);
        EXPECT_TRUE(plain->isVisible());
        EXPECT_EQ(plain->getTag(), -1);
        EXPECT_EQ(plain->getChildrenCount(), 0u);
        SceneReader::purge();
    }
}

TEST_F(SceneReaderTest, FilesThatAreNoScenesOrCannotBeReadGiveNull)
{
    write("anim.ExportJson", R"({"classname":"CCNode"})");
    write("broken.json", R"({"classname":"CCNo)");
    write("empty.json", "");
    write("plain.json", R"({"classname":"Layer"})");
    std::string deep;
    for (int i = 0; i < 4000; ++i) deep += R"({"classname":"CCNode","gameobjects":[)";
    for (int i = 0; i < 4000; ++i) deep += "]}";
    write("deep.json", deep);
    SceneReader* reader = SceneReader::sharedSceneReader();
    for (const char* name : {"anim.ExportJson", "broken.json", "empty.json", "plain.json", "missing.json", "x.csv"})
        EXPECT_EQ(reader->createNodeFromFile(name), nullptr) << name;
    EXPECT_NE(reader->createNodeFromFile("deep.json"), nullptr);
}

}  // namespace
