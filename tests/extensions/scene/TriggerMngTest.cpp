// Scene triggers: reading them from JSON and binary scene files, dispatching events through
// their conditions to their actions, removing them, and handing them to a script engine; and
// the manager's fan-out of armature movement events.

#include "tests/extensions/scene/SceneFixtures.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/script_support/CCScriptSupport.h"
#include "extensions/armature/CCArmature.h"
#include "extensions/armature/animation/CCArmatureAnimation.h"
#include "extensions/armature/utils/CCArmatureDataManager.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/csb/BinaryLayoutNode.h"
#include "extensions/factory/ObjectFactory.h"
#include "extensions/json/JsonValueReader.h"
#include "extensions/scene/BaseTriggerAction.h"
#include "extensions/scene/BaseTriggerCondition.h"
#include "extensions/scene/TriggerMng.h"
#include "extensions/scene/TriggerObj.h"
#include "platform/ResourceRoot.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

#include <cstring>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::extension;

namespace {

std::vector<std::string> g_triggerLog;

// The "holds" and "name" data items of a JSON element or a binary data list.
struct TestDataItems {
    bool holds = false;
    std::string name;

    void read(const rapidjson::Value& json)
    {
        JsonValueReader* reader = JsonValueReader::sharedJsonValueReader();
        for (int i = 0; i < reader->getArrayCount(json, "dataitems", 0); ++i) {
            const rapidjson::Value& item = reader->getValueFromArray(json, "dataitems", i);
            const std::string key = reader->getStringValue(item, "key", "");
            if (key == "holds") holds = reader->getIntValue(item, "value", 0) != 0;
            if (key == "name") name = reader->getStringValue(item, "value", "");
        }
    }
    void read(BinaryLayoutLoader* loader, BinaryLayoutNode* list)
    {
        if (list == nullptr) return;
        for (int i = 0; i < list->getChildCount(); ++i) {
            BinaryLayoutNode& item = list->getChildren(loader)[i];
            std::string key, value;
            for (int j = 0; j < item.getChildCount(); ++j) {
                BinaryLayoutNode& part = item.getChildren(loader)[j];
                (std::strcmp(part.getName(loader), "key") == 0 ? key : value) = part.getValue(loader);
            }
            if (key == "holds") holds = value == "1";
            if (key == "name") name = value;
        }
    }
};

class TestCondition : public BaseTriggerCondition {
public:
    static CCObject* make() { return (new TestCondition())->autorelease(); }
    bool detect() override
    {
        g_triggerLog.push_back("ask " + data.name);
        return data.holds;
    }
    void loadFromJson(const rapidjson::Value& json) override { data.read(json); }
    void loadFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node) override { data.read(loader, node); }
    void removeAll() override { g_triggerLog.push_back("clear " + data.name); }
    TestDataItems data;
};

class TestAction : public BaseTriggerAction {
public:
    static CCObject* make() { return (new TestAction())->autorelease(); }
    void done() override
    {
        g_triggerLog.push_back("do " + data.name);
        if (data.name == "vanish") TriggerMng::sharedTriggerMng()->removeTriggerObj(20);
    }
    void loadFromJson(const rapidjson::Value& json) override { data.read(json); }
    void loadFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node) override { data.read(loader, node); }
    TestDataItems data;
};

const ObjectFactory::TypeEntry s_testConditionEntry("TestCondition", TestCondition::make);
const ObjectFactory::TypeEntry s_testActionEntry("TestAction", TestAction::make);

// Records what it is handed instead of the triggers.
class FakeScriptEngine : public CCScriptEngineProtocol {
public:
    void removeScriptObjectByCCObject(CCObject*) override {}
    int parseConfig(ccScriptConfigType type, const char* text) override
    {
        configs.emplace_back(int(type), text);
        return 0;
    }
    std::vector<std::pair<int, std::string>> configs;
};

class TriggerMngTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCPoolManager::sharedPoolManager()->push();
        g_triggerLog.clear();
    }
    void TearDown() override
    {
        TriggerMng::destroyInstance();
        CCScriptEngineManager::purgeSharedManager();
        CCPoolManager::sharedPoolManager()->pop();
    }
    TriggerMng* parse(const std::string& json)
    {
        document.Parse(json.c_str());
        TriggerMng::sharedTriggerMng()->parseJson(document);
        return TriggerMng::sharedTriggerMng();
    }
    std::vector<std::string> dispatch(unsigned int event)
    {
        g_triggerLog.clear();
        TriggerMng::sharedTriggerMng()->dispatchTriggerEvent(event);
        return g_triggerLog;
    }
    rapidjson::Document document;
};

using Log = std::vector<std::string>;

TEST_F(TriggerMngTest, ATriggerFiresOnEachOfItsEventsWhenItsFirstConditionHolds)
{
    TriggerMng* triggers = parse(scenetest::triggerScene());
    TriggerObj* seven = triggers->findTriggerObj(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->getEvents(), (std::vector<int>{3, 5, 3}));  // -1 dropped
    ASSERT_NE(triggers->get(3), nullptr);
    EXPECT_EQ(triggers->get(3)->count(), 1u);  // listed twice, added once

    // The second condition is never asked once the first holds.
    EXPECT_EQ(dispatch(3), (Log{"ask first", "do wave", "do bow"}));
    EXPECT_EQ(dispatch(5), (Log{"ask first", "do wave", "do bow", "do hop"}));
    EXPECT_EQ(dispatch(6), Log{});
}

TEST_F(TriggerMngTest, UnknownConditionsAreLeftOutAndNoConditionThatHoldsRunsNothing)
{
    TriggerMng* triggers = parse(scenetest::triggerScene());
    TriggerObj* nine = triggers->getTriggerObj(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getConditions()->count(), 0u);  // unknown, nameless and an action: all out
    EXPECT_EQ(nine->getActions()->count(), 1u);
    EXPECT_EQ(dispatch(4), (Log{"do spin"}));  // no conditions: always

    document.Parse(R"({"Triggers":[{"id":1,"events":[{"id":2}],
        "conditions":[{"classname":"TestCondition","dataitems":[{"key":"name","value":"a"}]},
                      {"classname":"TestCondition","dataitems":[{"key":"name","value":"b"}]}],
        "actions":[{"classname":"TestAction","dataitems":[{"key":"name","value":"never"}]}]}]})");
    triggers->parseJson(document);
    EXPECT_EQ(dispatch(2), (Log{"ask a", "ask b"}));
}

TEST_F(TriggerMngTest, ADisabledTriggerDetectsTrueAndDoesNothing)
{
    TriggerObj* seven = parse(scenetest::triggerScene())->findTriggerObj(7);
    seven->setEnabled(false);
    g_triggerLog.clear();
    EXPECT_TRUE(seven->detect());
    seven->done();
    EXPECT_EQ(g_triggerLog, Log{});
    EXPECT_EQ(dispatch(3), Log{});
}

TEST_F(TriggerMngTest, RemovingATriggerTakesItOutOfEveryEventAndTheIdTable)
{
    TriggerMng* triggers = parse(scenetest::triggerScene());
    TriggerObj* seven = triggers->findTriggerObj(7);
    seven->retain();
    EXPECT_TRUE(triggers->removeTriggerObj(7));
    EXPECT_EQ(triggers->findTriggerObj(7), nullptr);
    EXPECT_EQ(triggers->get(3)->count(), 0u);
    EXPECT_EQ(triggers->get(5)->count(), 1u);  // trigger 8 stays
    EXPECT_EQ(seven->getConditions()->count(), 0u);  // cleared on the way out
    seven->release();
    EXPECT_FALSE(triggers->removeTriggerObj(7));
    EXPECT_EQ(dispatch(5), (Log{"do hop"}));

    EXPECT_FALSE(triggers->removeEventTriggers(3000));
    EXPECT_TRUE(triggers->removeEventTriggers(5));
    EXPECT_EQ(triggers->get(5), nullptr);
    EXPECT_NE(triggers->findTriggerObj(8), nullptr);  // still known by id
    EXPECT_EQ(triggers->findTriggerObj(8)->getActions()->count(), 0u);

    triggers->removeAll();
    EXPECT_EQ(triggers->get(4), nullptr);
    EXPECT_FALSE(triggers->remove(4, triggers->findTriggerObj(9)));
}

TEST_F(TriggerMngTest, ASecondTriggerOfOneIdReplacesTheFirstByIdButBothStayListed)
{
    TriggerMng* triggers = parse(R"({"Triggers":[
        {"id":2,"events":[{"id":1}],"actions":[{"classname":"TestAction","dataitems":[{"key":"name","value":"one"}]}]},
        {"id":2,"events":[{"id":1}],"actions":[{"classname":"TestAction","dataitems":[{"key":"name","value":"two"}]}]}]})");
    EXPECT_EQ(triggers->get(1)->count(), 2u);
    EXPECT_EQ(static_cast<TestAction*>(triggers->findTriggerObj(2)->getActions()->objectAtIndex(0))->data.name, "two");
    EXPECT_EQ(dispatch(1), (Log{"do one", "do two"}));
}

TEST_F(TriggerMngTest, AnActionThatRemovesItsOwnTriggerDuringDispatchIsSafe)
{
    TriggerMng* triggers = parse(R"({"Triggers":[
        {"id":20,"events":[{"id":1}],"actions":[{"classname":"TestAction","dataitems":[{"key":"name","value":"vanish"}]},
                                                {"classname":"TestAction","dataitems":[{"key":"name","value":"after"}]}]},
        {"id":21,"events":[{"id":1}],"actions":[{"classname":"TestAction","dataitems":[{"key":"name","value":"next"}]}]}]})");
    EXPECT_EQ(dispatch(1), (Log{"do vanish", "do after", "do next"}));
    EXPECT_EQ(triggers->findTriggerObj(20), nullptr);
    EXPECT_EQ(dispatch(1), (Log{"do next"}));
}

TEST_F(TriggerMngTest, BinaryTriggerListsReadAsTheirJsonForm)
{
    for (const bool compress : {false, true}) {
        SCOPED_TRACE(compress ? "compressed" : "stored");
        const std::vector<unsigned char> file = scenetest::triggerSceneBinary(scenetest::triggerScene(), compress);
        BinaryLayoutLoader loader;
        ASSERT_TRUE(loader.readBuffer(file.data(), file.size()));
        TriggerMng::sharedTriggerMng()->parseBinary(&loader, loader.getRootNode());
        TriggerMng* triggers = TriggerMng::sharedTriggerMng();
        ASSERT_NE(triggers->findTriggerObj(7), nullptr);
        EXPECT_EQ(triggers->findTriggerObj(7)->getEvents(), (std::vector<int>{3, 5, 3}));
        EXPECT_EQ(triggers->findTriggerObj(9)->getConditions()->count(), 0u);
        EXPECT_EQ(dispatch(5), (Log{"ask first", "do wave", "do bow", "do hop"}));
        TriggerMng::destroyInstance();
    }

    // A root without the trigger child reads nothing.
    testsupport::CsbWriterNode bare;
    bare.name = "CCNode";
    const std::vector<unsigned char> file = testsupport::CsbWriter::write(bare, false);
    BinaryLayoutLoader loader;
    ASSERT_TRUE(loader.readBuffer(file.data(), file.size()));
    TriggerMng::sharedTriggerMng()->parseBinary(&loader, loader.getRootNode());
    EXPECT_EQ(TriggerMng::sharedTriggerMng()->get(5), nullptr);
}

TEST_F(TriggerMngTest, AnInstalledScriptEngineReceivesTheTriggersAsCompactJson)
{
    FakeScriptEngine engine;
    CCScriptEngineManager::sharedManager()->setScriptEngine(&engine);
    TriggerMng* triggers = parse(R"({"Triggers" : [ {"id" : 4, "events" : [ {"id" : 1} ],
        "actions" : [ {"classname" : "TestAction"} ] } ] })");
    ASSERT_EQ(engine.configs.size(), 1u);
    EXPECT_EQ(engine.configs[0].first, 1);
    EXPECT_EQ(engine.configs[0].second, R"([{"id":4,"events":[{"id":1}],"actions":[{"classname":"TestAction"}]}])");
    EXPECT_EQ(triggers->findTriggerObj(4), nullptr);  // the script engine has them, not we

    parse(R"({"Triggers":[]})");
    parse(R"({"name":"none"})");
    EXPECT_EQ(engine.configs.size(), 1u);  // nothing to hand over
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
}

TEST_F(TriggerMngTest, DestroyingTheManagerTwiceIsHarmless)
{
    parse(scenetest::triggerScene());
    TriggerMng::destroyInstance();
    TriggerMng::destroyInstance();
    EXPECT_EQ(TriggerMng::sharedTriggerMng()->findTriggerObj(7), nullptr);
}

// Hears an armature's movement events under its own name.
class MovementListener : public CCObject {
public:
    explicit MovementListener(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log)
    {
    }
    void onMovement(CCArmature*, MovementEventType type, const char* movement)
    {
        static const char* const kinds[] = {"start", "complete", "loop"};
        m_log->push_back(m_name + " " + kinds[type] + " " + movement);
    }
    void onMovementAgain(CCArmature* armature, MovementEventType type, const char* movement)
    {
        onMovement(armature, type, (std::string(movement) + " again").c_str());
    }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

class ArmatureMovementTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        engine::platform::setResourceRoot(dir.path());
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->push();
        CCDirector::sharedDirector();
        std::ofstream(dir.file("reed.json")) << testsupport::ArmatureWriter::json(scenetest::reedArmature());
        CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo("reed.json");
    }
    void TearDown() override
    {
        TriggerMng::destroyInstance();
        CCArmatureDataManager::purge();
        CCPoolManager::sharedPoolManager()->pop();
        CCDirector::sharedDirector()->purgeDirector();
        CCFileUtils::purgeFileUtils();
        engine::platform::setResourceRoot("");
        GLTest::TearDown();
    }
    testsupport::TempDir dir;
};

TEST_F(ArmatureMovementTest, EveryListenerHearsTheArmatureUntilItOrTheDispatcherIsRemoved)
{
    CCArmature* armature = CCArmature::create("reed");
    ASSERT_NE(armature, nullptr);
    armature->retain();
    const unsigned int references = armature->retainCount();
    std::vector<std::string> log;
    MovementListener first("first", &log);
    MovementListener second("second", &log);
    const auto heard = movementEvent_selector(MovementListener::onMovement);
    TriggerMng* manager = TriggerMng::sharedTriggerMng();
    manager->addArmatureMovementCallBack(armature, &first, heard);
    manager->addArmatureMovementCallBack(armature, &second, heard);
    manager->addArmatureMovementCallBack(armature, &first, movementEvent_selector(MovementListener::onMovementAgain));
    manager->addArmatureMovementCallBack(nullptr, &first, heard);
    manager->addArmatureMovementCallBack(armature, nullptr, heard);
    EXPECT_EQ(armature->retainCount(), references + 1);  // kept while it has a dispatcher

    armature->getAnimation()->play("sway", 0, 10, 0);
    armature->update(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"first start sway", "second start sway", "first complete sway",
                                             "second complete sway"}));

    log.clear();
    manager->removeArmatureMovementCallBack(armature, &first, heard);
    armature->getAnimation()->play("sway", 0, 10, 0);
    armature->update(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"second start sway", "second complete sway"}));

    // Without its dispatcher the armature tells no one, and the manager no longer keeps it.
    log.clear();
    manager->removeArmatureAllMovementCallBack(armature);
    manager->removeArmatureAllMovementCallBack(armature);
    EXPECT_EQ(armature->retainCount(), references);
    armature->getAnimation()->play("sway", 0, 10, 0);
    armature->update(0.5f);
    EXPECT_TRUE(log.empty());

    // Destroying the manager takes the dispatcher off an armature that lives on.
    manager->addArmatureMovementCallBack(armature, &second, heard);
    TriggerMng::destroyInstance();
    EXPECT_EQ(armature->retainCount(), references);
    armature->getAnimation()->play("sway", 0, 10, 0);
    armature->update(0.5f);
    EXPECT_TRUE(log.empty());
    armature->release();
}

}  // namespace
