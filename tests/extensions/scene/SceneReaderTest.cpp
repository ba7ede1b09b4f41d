// Scene files read into game objects: components in order up to a null entry, the last render
// component, the listener hearing of unknown ones, both attach modes, the node properties with
// their defaults, one scene as JSON and as binary giving equal trees, music that starts while
// the file is read, and files that are not scenes or cannot be read.

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCNode.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/textures/CCTextureCache.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/GUI/widgets/Button.h"
#include "extensions/GUI/widgets/TouchGroup.h"
#include "extensions/armature/CCArmature.h"
#include "extensions/armature/animation/CCArmatureAnimation.h"
#include "extensions/armature/utils/CCArmatureDataManager.h"
#include "extensions/scene/CCComAttribute.h"
#include "extensions/scene/CCComRender.h"
#include "extensions/scene/SceneComponentData.h"
#include "extensions/scene/SceneReader.h"
#include "extensions/scene/TriggerMng.h"
#include "extensions/scene/TriggerObj.h"
#include "platform/ResourceRoot.h"
#include "platform/audio/AudioSession.h"
#include "platform/audio/MainThreadQueue.h"
#include "tests/extensions/scene/SceneFixtures.h"
#include "tests/extensions/scene/WavFile.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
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
        ::platform::AudioSession::sharedInstance().reset();
    }
    void TearDown() override
    {
        SceneReader::purge();
        ::platform::MainThreadQueue::clear();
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
    void writeBytes(const std::string& name, const std::vector<unsigned char>& bytes)
    {
        std::ofstream(dir.file(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                              std::streamsize(bytes.size()));
    }
    // The files the stage scene names, beside it in the folder.
    void writeStageFiles(const std::string& folder)
    {
        writePNG(folder + "art/small.png", 2);
        writePNG(folder + "art/large.png", 6);
        write(folder + "stats.json", R"({"speed":3})");
        write(folder + "more.json", R"({"speed":9})");
        scenetest::writeWav(dir.file(folder + "tick.wav"), 800);
        write(folder + "ui/panel.json",
              R"({"version":"1.0.0.0","designWidth":40,"designHeight":30,"widgetTree":{"classname":"Panel",
                 "options":{"name":"hud","width":40,"height":30},
                 "children":[{"classname":"Button","options":{"name":"go","tag":4,"x":3,"y":5}}]}})");
        write(folder + "anim/reed.json", testsupport::ArmatureWriter::json(scenetest::reedArmature()));
    }
    testsupport::TempDir dir;
};

// One line per node, children indented below it: what the node is, its properties, the
// components it holds (among those the listener heard of) and what they show.
std::string describeTree(CCNode* node, const std::vector<CCComponent*>& made, int depth = 0)
{
    std::string kind = "node";
    if (auto* armature = dynamic_cast<CCArmature*>(node)) {
        kind = "armature " + std::string(armature->getName()) + " playing " +
               armature->getAnimation()->getCurrentMovementID();
    } else if (dynamic_cast<ui::TouchGroup*>(node) != nullptr) {
        kind = "widgets";
    } else if (auto* widget = dynamic_cast<ui::Widget*>(node)) {
        kind = "widget " + std::string(widget->getName());
    } else if (auto* sprite = dynamic_cast<CCSprite*>(node)) {
        kind = "sprite " + std::to_string(int(sprite->getContentSize().width));
    }
    char properties[200];
    std::snprintf(properties, sizeof properties, " tag %d at %g,%g z %d scale %g,%g turn %g %s", node->getTag(),
                  node->getPositionX(), node->getPositionY(), node->getZOrder(), node->getScaleX(),
                  node->getScaleY(), node->getRotation(), node->isVisible() ? "shown" : "hidden");
    std::string line = std::string(size_t(depth) * 2, ' ') + kind + properties;
    for (CCComponent* component : made) {
        if (component->getOwner() != node) continue;
        line += " [" + std::string(component->getName());
        if (auto* attribute = dynamic_cast<CCComAttribute*>(component)) {
            line += " speed " + std::to_string(attribute->getInt("speed"));
        }
        line += "]";
    }
    line += "\n";
    for (unsigned i = 0; i < node->getChildrenCount(); ++i) {
        line += describeTree(static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)), made, depth + 1);
    }
    return line;
}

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

TEST_F(SceneReaderTest, OneSceneAsJsonAndAsBinaryBuildsEqualTreesInBothAttachModes)
{
    writeStageFiles("stage/");
    write("stage/one.json", scenetest::stageScene());
    writeBytes("stage/one.csb", scenetest::sceneBinary(scenetest::stageScene(), false));
    writeBytes("stage/packed.CSB", scenetest::sceneBinary(scenetest::stageScene(), true));

    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        std::string trees[3];
        const char* files[] = {"stage/one.json", "stage/one.csb", "stage/packed.CSB"};
        for (int f = 0; f < 3; ++f) {
            std::vector<CCComponent*> made;
            int heard = 0;
            const bool binary = f > 0;
            SceneReader* reader = SceneReader::sharedSceneReader();
            reader->setComponentListener([&](CCComponent* component, SceneComponentData* data) {
                ++heard;
                if (component != nullptr) made.push_back(component);
                EXPECT_EQ(data->isBinary(), binary);
                EXPECT_EQ(data->loader != nullptr, binary);
            });
            CCNode* root = reader->createNodeFromFile(files[f], mode);
            ASSERT_NE(root, nullptr) << files[f];
            EXPECT_EQ(heard, 12);
            trees[f] = describeTree(root, made);
            SceneReader::purge();
        }
        EXPECT_EQ(trees[1], trees[0]);
        EXPECT_EQ(trees[2], trees[0]);

        // What the trees hold: the root's render component unused, the last of two sprites,
        // the first of two components of one name, every property, no object of another
        // class, the widget tree in its group and the armature playing its action.
        const char* expected[] = {
            "node tag 5 at 1,0 z 0 scale 1,1 turn 0 shown [stats speed 3]\n"
            "  node tag 7 at 4,-2.5 z 3 scale 2,0.5 turn 30 hidden [look] [stats speed 3] [CCComController]\n"
            "    sprite 6 tag -1 at 0,0 z 0 scale 1,1 turn 0 shown\n"
            "    node tag 8 at 0,6 z 0 scale 1,1 turn 0 shown\n"
            "  node tag 10 at 0,0 z 0 scale 1,1 turn 0 shown [hud]\n"
            "    widgets tag -1 at 0,0 z 0 scale 1,1 turn 0 shown\n"
            "      widget default tag -1 at 0,0 z 0 scale 1,1 turn 0 shown\n"
            "        widget hud tag 0 at 0,0 z 0 scale 1,1 turn 0 shown\n"
            "          widget go tag 4 at 3,5 z 0 scale 1,1 turn 0 shown\n"
            "  node tag 11 at 0,0 z 0 scale 1,1 turn 0 shown [reed] [tick]\n"
            "    armature reed playing sway tag -1 at 0,0 z 0 scale 1,1 turn 0 shown\n"
            "      node tag -1 at 0,0 z 0 scale 1,1 turn 0 shown\n",
            "node tag 5 at 1,0 z 0 scale 1,1 turn 0 shown [stats speed 3]\n"
            "  sprite 6 tag 7 at 4,-2.5 z 3 scale 2,0.5 turn 30 hidden [stats speed 3] [CCComController]\n"
            "    node tag 8 at 0,6 z 0 scale 1,1 turn 0 shown\n"
            "  widgets tag 10 at 0,0 z 0 scale 1,1 turn 0 shown\n"
            "    widget default tag -1 at 0,0 z 0 scale 1,1 turn 0 shown\n"
            "      widget hud tag 0 at 0,0 z 0 scale 1,1 turn 0 shown\n"
            "        widget go tag 4 at 3,5 z 0 scale 1,1 turn 0 shown\n"
            "  armature reed playing sway tag 11 at 0,0 z 0 scale 1,1 turn 0 shown [tick]\n"
            "    node tag -1 at 0,0 z 0 scale 1,1 turn 0 shown\n"};
        EXPECT_EQ(trees[0], expected[mode]);
    }
}

TEST_F(SceneReaderTest, BackgroundMusicStartsWhileTheSceneIsRead)
{
    scenetest::writeWav(dir.file("tunes/hum.wav"), 16000);
    const std::string scene = R"({"classname":"CCNode","gameobjects":[{"classname":"CCNode","components":[
        {"classname":"CCBackgroundAudio","name":"hum","fileData":{"path":"hum.wav","plistFile":"","resourceType":0},
         "loop":1}]}]})";
    write("tunes/one.json", scene);
    writeBytes("tunes/one.csb", scenetest::sceneBinary(scene, false));
    for (const char* file : {"tunes/one.json", "tunes/one.csb"}) {
        SCOPED_TRACE(file);
        ASSERT_FALSE(audio::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying());
        CCNode* root = SceneReader::sharedSceneReader()->createNodeFromFile(file);
        ASSERT_NE(root, nullptr);
        EXPECT_FALSE(root->isRunning());
        EXPECT_TRUE(audio::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying());
        SceneReader::purge();  // ends the audio engine
    }
}

TEST_F(SceneReaderTest, BinaryScenesFindMembersByPositionAndHandOverTheirTriggers)
{
    writePNG("art/small.png", 2);
    const std::string scene = R"({"classname":"CCNode","gameobjects":[{"classname":"CCNode","objecttag":3,
        "components":[{"classname":"CCSprite","name":"look","fileData":{"path":"art/small.png","plistFile":"",
        "resourceType":0}}]}]})";
    rapidjson::Document source;
    source.Parse(scene.c_str());
    testsupport::CsbWriterNode root = scenetest::sceneObjectNode(source, true);
    testsupport::CsbWriterNode renamed = root;
    renamed.children[11].children[0].children[13].name = "parts";  // components of another name
    testsupport::CsbWriterNode unnamed = root;
    unnamed.children[11].children[0].children[1].name = "kind";  // class name of another name
    writeBytes("named.csb", testsupport::CsbWriter::write(root, false));
    writeBytes("renamed.csb", testsupport::CsbWriter::write(renamed, false));
    writeBytes("unnamed.csb", testsupport::CsbWriter::write(unnamed, false));

    SceneReader* reader = SceneReader::sharedSceneReader();
    for (const char* file : {"named.csb", "renamed.csb"}) {
        SCOPED_TRACE(file);
        CCNode* built = reader->createNodeFromFile(file);
        ASSERT_NE(built, nullptr);
        CCNode* object = built->getChildByTag(3);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getChildrenCount(), file[0] == 'n' ? 1u : 0u);  // the sprite
    }
    CCNode* built = reader->createNodeFromFile("unnamed.csb");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getChildrenCount(), 0u);

    writeBytes("triggers.csb", scenetest::sceneBinary(scenetest::triggerScene(), true));
    EXPECT_EQ(TriggerMng::sharedTriggerMng()->findTriggerObj(8), nullptr);
    ASSERT_NE(reader->createNodeFromFile("triggers.csb"), nullptr);
    TriggerObj* trigger = TriggerMng::sharedTriggerMng()->findTriggerObj(8);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->getEvents(), std::vector<int>{5});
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
    const std::vector<unsigned char> good = scenetest::sceneBinary(R"({"classname":"CCNode","objecttag":4})", true);
    writeBytes("cut.csb", std::vector<unsigned char>(good.begin(), good.begin() + long(good.size()) / 2));
    std::vector<unsigned char> flipped = good;
    flipped[100] ^= 0x5a;
    writeBytes("flipped.csb", flipped);
    writeBytes("array.csb", testsupport::CsbWriter::write(testsupport::CsbWriterNode{'R', "list", "", {}}, false));
    write("text.csb", R"({"classname":"CCNode"})");
    SceneReader* reader = SceneReader::sharedSceneReader();
    for (const char* name : {"anim.ExportJson", "broken.json", "empty.json", "plain.json", "missing.json", "x.csv",
                             "cut.csb", "flipped.csb", "array.csb", "text.csb", "none.csb"})
        EXPECT_EQ(reader->createNodeFromFile(name), nullptr) << name;
    EXPECT_NE(reader->createNodeFromFile("deep.json"), nullptr);
    writeBytes("good.csb", good);
    CCNode* root = reader->createNodeFromFile("good.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 4);
}

}  // namespace
