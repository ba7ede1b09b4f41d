// The scene-file routines: a node graph read at the window's size, the same graph wrapped in a
// scene (and a missing file giving no scene), and the trigger manager's teardown twice over.

#include "Classes/util/SceneFileRoutines.h"
#include "extensions/scene/TriggerMng.h"
#include "extensions/scene_file/CCBReader.h"
#include "extensions/scene_file/CCNodeLoaderLibrary.h"
#include "platform/ResourceRoot.h"
#include "tests/support/CcbiFixtures.h"
#include "tests/support/TempDir.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCScene.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class SceneFileRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::platform::setResourceRoot(dir.path() + "/");
        engine::CCFileUtils::purgeFileUtils();
        engine::CCPoolManager::sharedPoolManager()->push();
        const testsupport::CcbiWriter::Bytes bytes = testsupport::ccbiCellDocument();
        std::ofstream(dir.file("cell.ccbi"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        engine::CCDirector::sharedDirector()->setWinSizeInPoints(engine::CCSize(640, 960));
    }
    void TearDown() override
    {
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::CCFileUtils::purgeFileUtils();
        engine::platform::setResourceRoot("");
    }
    static engine::extension::CCBReader* newReader()
    {
        auto* reader = new engine::extension::CCBReader(engine::extension::CCNodeLoaderLibrary::newDefaultLibrary());
        reader->autorelease();
        return reader;
    }
    testsupport::TempDir dir;
};

TEST_F(SceneFileRoutinesTest, GraphReadInTheWindowAndWrappedInAScene)
{
    engine::CCNode* node = readNodeGraphFromFileInWindow(newReader(), "cell.ccbi");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getContentSize().width, 16.0f);

    auto* owner = new engine::CCObject();
    owner->autorelease();
    engine::CCScene* scene = createSceneWithNodeGraphFromFile(newReader(), "cell.ccbi", owner);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(createSceneWithNodeGraphFromFile(newReader(), "missing.ccbi", owner), nullptr);
}

TEST(TriggerManagerTeardown, SafeTwiceAndTheAccessorMakesANewOne)
{
    engine::extension::TriggerMng::sharedTriggerMng();
    purgeTriggerManager();
    purgeTriggerManager();
    engine::extension::TriggerMng* fresh = engine::extension::TriggerMng::sharedTriggerMng();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->get(1), nullptr);
    purgeTriggerManager();
}

} // namespace
