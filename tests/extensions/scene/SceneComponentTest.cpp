// The scene components that stand on their own: the attribute file's values, sound that
// preloads and plays through the audio facade (OpenAL's null driver), and the controller's
// updates and input registration; each read from JSON and binary component records.

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "engine/CCScheduler.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/keypad_dispatcher/CCKeypadDispatcher.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"
#include "engine/touch_dispatcher/CCTouchHandler.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/factory/ObjectFactory.h"
#include "extensions/scene/CCComAttribute.h"
#include "extensions/scene/CCComAudio.h"
#include "extensions/scene/CCComController.h"
#include "extensions/scene/SceneComponentData.h"
#include "platform/ResourceRoot.h"
#include "platform/audio/AudioSession.h"
#include "platform/audio/MainThreadQueue.h"
#include "tests/support/CsbWriter.h"
#include "tests/support/TempDir.h"
#include "tests/extensions/scene/ComponentRecord.h"
#include "tests/extensions/scene/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::extension;

namespace {

class SceneComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::platform::setResourceRoot(dir.path());
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->push();
    }
    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        CCDirector::sharedDirector()->purgeDirector();
        CCFileUtils::purgeFileUtils();
        engine::platform::setResourceRoot("");
    }
    void write(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        std::ofstream(dir.file(name)) << text;
    }
    testsupport::TempDir dir;
};

// Members in the order of the binary record's fixed positions: 1 class name, 2 name, 3 file.
std::string attributeRecord(const std::string& className, const std::string& name, const std::string& path, int type)
{
    return R"({"id":0,"classname":")" + className + R"(","name":")" + name + R"(","fileData":{"path":")" + path +
           R"(","plistFile":"","resourceType":)" + std::to_string(type) + "}}";
}

TEST_F(SceneComponentTest, AttributeValuesComeFromTheStoreFirstThenTheFileByKind)
{
    write("data/stats.json", R"({"hp":7,"nothing":null,"rate":2.5,"flag":true,"label":"moss","count":3})");
    CCComAttribute* attribute = CCComAttribute::create();
    scenetest::ComponentRecord record(attributeRecord("CCComAttribute", "", "data/stats.json", 0), false);
    ASSERT_TRUE(attribute->serialize(record.data()));
    EXPECT_STREQ(attribute->getName(), "CCComAttribute");

    EXPECT_EQ(attribute->getInt("hp", 5), 7);
    EXPECT_EQ(attribute->getInt("nothing", 5), 0);   // present but JSON null: the kind's zero
    EXPECT_EQ(attribute->getInt("absent", 5), 5);
    EXPECT_EQ(attribute->getInt("label", 5), 0);     // another kind: the kind's zero
    EXPECT_FLOAT_EQ(attribute->getFloat("rate", 1), 2.5f);
    EXPECT_TRUE(attribute->getBool("flag", false));
    EXPECT_STREQ(attribute->getCString("label"), "moss");
    EXPECT_EQ(attribute->getCString("absent"), nullptr);
    EXPECT_EQ(attribute->getCString("hp", "x"), nullptr);

    // Stored values hide the file's; a box of another kind gives the caller's default.
    attribute->setInt("count", 11);
    attribute->setInt("rate", 4);
    attribute->setCString("label", "fern");
    EXPECT_EQ(attribute->getInt("count", 0), 11);
    EXPECT_FLOAT_EQ(attribute->getFloat("rate", 9), 9.0f);
    EXPECT_STREQ(attribute->getCString("label"), "fern");
    EXPECT_EQ(attribute->getInt(nullptr, 6), 6);
}

TEST_F(SceneComponentTest, AttributeRecordsInBothFormsAndTheirRefusals)
{
    write("data/stats.json", R"({"hp":7})");
    write("data/empty.json", "");
    write("data/cut.json", R"({"hp":)");
    write("../stolen.json", R"({"hp":1})");
    struct Case {
        std::string record;
        bool ok;
    } cases[] = {
        {attributeRecord("CCComAttribute", "stats", "data/stats.json", 0), true},
        {attributeRecord("CCComAttribute", "stats", "data/stats.json", 1), false},  // not a file of its own
        {attributeRecord("CCComAttribute", "stats", "data/missing.json", 0), false},
        {attributeRecord("CCComAttribute", "stats", "data/empty.json", 0), false},
        {attributeRecord("CCComAttribute", "stats", "data/cut.json", 0), false},
        {attributeRecord("CCComAttribute", "stats", "../stolen.json", 0), false},  // outside the roots
        {R"({"name":"stats","fileData":{"path":"data/stats.json","resourceType":0}})", false},
    };
    for (const bool binary : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE((binary ? "binary " : "json ") + c.record);
            if (binary && c.record.find("\"id\"") == std::string::npos) continue;  // no fixed layout
            scenetest::ComponentRecord record(c.record, binary);
            CCComAttribute* attribute = CCComAttribute::create();
            EXPECT_EQ(attribute->serialize(record.data()), c.ok);
            if (c.ok) {
                EXPECT_STREQ(attribute->getName(), "stats");
                EXPECT_EQ(attribute->getInt("hp", 0), 7);
            }
        }
    }
    EXPECT_FALSE(CCComAttribute::create()->serialize(nullptr));
    std::filesystem::remove(dir.path() + "/../stolen.json");
}

TEST_F(SceneComponentTest, TheFactoryMakesTheComponentsByTheEditorsClassNames)
{
    ObjectFactory* factory = ObjectFactory::sharedFactory();
    EXPECT_NE(dynamic_cast<CCComAttribute*>(factory->createComponent("CCComAttribute")), nullptr);
    EXPECT_NE(dynamic_cast<CCComAudio*>(factory->createComponent("CCBackgroundAudio")), nullptr);
    EXPECT_NE(dynamic_cast<CCComAudio*>(factory->createComponent("CCComAudio")), nullptr);
    EXPECT_NE(dynamic_cast<CCComController*>(factory->createComponent("CCComController")), nullptr);
}

class AudioComponentTest : public SceneComponentTest {
protected:
    void SetUp() override
    {
        SceneComponentTest::SetUp();
        ::platform::AudioSession::sharedInstance().reset();
        scenetest::writeWav(dir.file("sounds/hum.wav"), 16000);
    }
    void TearDown() override
    {
        audio::SimpleAudioEngine::end();
        ::platform::MainThreadQueue::clear();
        SceneComponentTest::TearDown();
    }
};

// Members in the binary record's order: 1 class name, 2 name, 4 file, 5 loop.
std::string audioRecord(const std::string& className, const std::string& path, int type, int loop)
{
    return R"({"id":0,"classname":")" + className + R"(","name":"tune","spare":0,"fileData":{"path":")" + path +
           R"(","plistFile":"","resourceType":)" + std::to_string(type) + R"(},"loop":)" + std::to_string(loop) + "}";
}

TEST_F(AudioComponentTest, BackgroundMusicStartsWhileItIsReadAndStopsWhenItsOwnerLeaves)
{
    for (const bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary" : "json");
        CCComAudio* music = CCComAudio::create();
        scenetest::ComponentRecord record(audioRecord("CCBackgroundAudio", "sounds/hum.wav", 0, 1), binary);
        ASSERT_TRUE(music->serialize(record.data()));
        EXPECT_STREQ(music->getName(), "tune");
        EXPECT_TRUE(music->isLoop());
        EXPECT_EQ(music->getFile(), CCFileUtils::sharedFileUtils()->fullPathForFilename("sounds/hum.wav"));
        EXPECT_TRUE(music->isBackgroundMusicPlaying());  // before any owner entered a scene

        CCNode* owner = CCNode::create();
        owner->addComponent(music);
        EXPECT_TRUE(music->isBackgroundMusicPlaying());
        owner->removeComponent(music);  // onExit
        EXPECT_FALSE(music->isBackgroundMusicPlaying());
    }
}

TEST_F(AudioComponentTest, EffectsPreloadAndRecordsWithoutSoundAreTold)
{
    struct Case {
        std::string record;
        bool json;
        bool binary;
    } cases[] = {
        {audioRecord("CCComAudio", "sounds/hum.wav", 0, 0), true, true},
        {audioRecord("CCComAudio", "", 0, 0), false, true},               // empty path
        {audioRecord("CCComAudio", "sounds/none.wav", 0, 0), false, true},  // names no file
        {audioRecord("CCComAudio", "../../hum.wav", 0, 0), false, true},  // outside the roots
        {audioRecord("CCDrum", "sounds/hum.wav", 0, 0), false, true},     // no such sound class
        {audioRecord("CCComAudio", "sounds/hum.wav", 1, 0), false, false},
        {audioRecord("CCComAudio", "sounds/hum.wav", -1, 0), false, false},
    };
    for (const bool binary : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE((binary ? "binary " : "json ") + c.record);
            scenetest::ComponentRecord record(c.record, binary);
            CCComAudio* effect = CCComAudio::create();
            EXPECT_EQ(effect->serialize(record.data()), binary ? c.binary : c.json);
            EXPECT_FALSE(effect->isBackgroundMusicPlaying());
        }
    }
    scenetest::ComponentRecord record(audioRecord("CCComAudio", "sounds/hum.wav", 0, 0), false);
    CCComAudio* effect = CCComAudio::create();
    ASSERT_TRUE(effect->serialize(record.data()));
    EXPECT_FALSE(effect->getFile().empty());
    EXPECT_FALSE(effect->isLoop());
    EXPECT_FALSE(CCComAudio::create()->serialize(nullptr));
}

// Counts the updates its owner's schedule gives it.
class CountingController : public CCComController {
public:
    static CountingController* create()
    {
        auto* controller = new CountingController();
        controller->init();
        controller->autorelease();
        return controller;
    }
    void update(float dt) override
    {
        ++updates;
        lastDelta = dt;
    }
    int updates = 0;
    float lastDelta = 0;
};

TEST_F(SceneComponentTest, AControllerSchedulesItsOwnersUpdateWhenAttached)
{
    CCNode* owner = CCNode::create();
    owner->onEnter();  // running, so that its scheduled update is not paused
    CountingController* controller = CountingController::create();
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    scheduler->update(0.1f);
    EXPECT_EQ(controller->updates, 0);
    ASSERT_TRUE(owner->addComponent(controller));
    EXPECT_STREQ(controller->getName(), "CCComController");
    scheduler->update(0.25f);
    scheduler->update(0.25f);
    EXPECT_EQ(controller->updates, 2);
    EXPECT_FLOAT_EQ(controller->lastDelta, 0.25f);
    owner->removeAllComponents();
    scheduler->update(0.25f);
    EXPECT_EQ(controller->updates, 2);
    owner->onExit();
}

TEST_F(SceneComponentTest, TouchRegistrationFollowsTheModeAndPriorityAtOnce)
{
    CCComController* controller = CCComController::create();
    CCTouchDispatcher* touches = CCDirector::sharedDirector()->getTouchDispatcher();
    const auto handlerIn = [controller](CCArray* handlers) -> CCTouchHandler* {
        for (CCObject* object : *handlers) {
            auto* handler = static_cast<CCTouchHandler*>(object);
            if (handler->getDelegate() == controller) return handler;
        }
        return nullptr;
    };

    controller->setTouchEnabled(true);  // no owner, not running: registered all the same
    CCTouchHandler* standard = handlerIn(touches->getStandardHandlers());
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(handlerIn(touches->getTargetedHandlers()), nullptr);

    controller->setTouchMode(1);
    EXPECT_EQ(handlerIn(touches->getStandardHandlers()), nullptr);
    CCTouchHandler* targeted = handlerIn(touches->getTargetedHandlers());
    ASSERT_NE(targeted, nullptr);
    EXPECT_EQ(targeted->getPriority(), 0);

    controller->setTouchPriority(0);  // unchanged: not registered again
    EXPECT_EQ(handlerIn(touches->getTargetedHandlers()), targeted);
    controller->setTouchPriority(-3);
    ASSERT_NE(handlerIn(touches->getTargetedHandlers()), nullptr);
    EXPECT_EQ(handlerIn(touches->getTargetedHandlers())->getPriority(), -3);

    controller->setKeypadEnabled(true);
    CCArray* keypad = CCDirector::sharedDirector()->getKeypadDispatcher()->getDelegates();
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->count(), 1u);
    controller->setKeypadEnabled(false);
    EXPECT_EQ(keypad->count(), 0u);
    controller->setAccelerometerEnabled(true);
    EXPECT_TRUE(controller->isAccelerometerEnabled());
    controller->setAccelerometerEnabled(false);

    controller->setTouchEnabled(false);
    EXPECT_EQ(handlerIn(touches->getTargetedHandlers()), nullptr);
}

}  // namespace
