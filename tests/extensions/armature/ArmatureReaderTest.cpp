// Loading armature files through the data manager: at once and on the loading thread, sheets
// registered per file, removal, loading once, and the teardown.

#include "tests/engine/sprites/SpriteTestFixture.h"
#include "tests/extensions/armature/ArmatureTestSupport.h"

#include "engine/CCFileUtils.h"
#include "engine/CCScheduler.h"

#include <chrono>
#include <filesystem>
#include <thread>

using namespace armaturetest;
using namespace spritetest;
using engine::CCDirector;
using engine::CCObject;
using engine::CCSpriteFrameCache;
using testsupport::ArmatureWriter;
using testsupport::ArmFile;

namespace {

class ProgressTarget : public CCObject {
public:
    ProgressTarget(const int* frame, bool* destroyed = nullptr) : m_frame(frame), m_destroyed(destroyed) {}
    ~ProgressTarget() override
    {
        if (m_destroyed != nullptr) *m_destroyed = true;
    }
    void onProgress(float progress) { reports.emplace_back(progress, *m_frame); }
    std::vector<std::pair<float, int>> reports;

private:
    const int* m_frame;
    bool* m_destroyed;
};

ArmFile figure(const std::string& name, std::vector<std::string> sheets = {})
{
    ArmFile f;
    f.name = name;
    f.version = 1.5f;
    f.bones = {{"root", "", 0, 0, 0, {{"feather.png", 0, 0, 0}}}};
    testsupport::ArmMovement idle;
    idle.name = "idle";
    idle.tracks = {{"root", 0, {testsupport::ArmFrame{}}}};
    f.movements = {idle};
    testsupport::ArmTexture t;
    t.name = name + "-skin";
    f.textures = {t};
    f.sheets = std::move(sheets);
    return f;
}

class ArmatureReaderTest : public SpriteTest {
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        writePNG("anim/parts.png", Pixels(16, 16, kWhite));
        writeResource("anim/parts.plist",
                      plist(key("frames", dict(key("feather.png", dict(key("x", real(0)) + key("y", real(0)) +
                                                                       key("width", real(8)) + key("height", real(8)) +
                                                                       key("offsetX", real(0)) + key("offsetY", real(0)) +
                                                                       key("originalWidth", integer(8)) +
                                                                       key("originalHeight", integer(8))))))));
    }
    void TearDown() override
    {
        CCArmatureDataManager::destroyInstance();
        SpriteTest::TearDown();
    }

    void tick()
    {
        ++frame;
        CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60);
    }
    // Waits (without stepping the frame loop) until the loading thread has finished n files.
    static bool waitFinished(std::size_t n)
    {
        for (int i = 0; i < 5000; ++i) {
            if (CCDataReaderHelper::sharedDataReaderHelper()->getFinishedFileCount() >= n) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    static bool hasFeather() { return CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName("feather.png"); }

    int frame = 0;
};

TEST_F(ArmatureReaderTest, LoadWithListedSheetsRemoveAndLoadAgain)
{
    writeResource("anim/heron.ExportJson", ArmatureWriter::json(figure("heron", {"parts.png"})));
    for (int round = 0; round < 2; ++round) {
        manager()->addArmatureFileInfo("anim/heron.ExportJson");
        ASSERT_NE(manager()->getArmatureData("heron"), nullptr) << "\".ExportJson\" reads as JSON";
        EXPECT_NE(manager()->getAnimationData("heron"), nullptr);
        EXPECT_NE(manager()->getTextureData("heron-skin"), nullptr);
        EXPECT_TRUE(hasFeather()) << "the listed sheet, beside the file, with \".plist\" and \".png\"";
        RelativeData* data = manager()->getRelativeData("anim/heron.ExportJson");
        ASSERT_EQ(data->plistFiles.size(), 1u);
        EXPECT_EQ(data->plistFiles[0], res.file("anim/parts.plist"));

        manager()->removeArmatureFileInfo("anim/heron.ExportJson");
        EXPECT_EQ(manager()->getArmatureData("heron"), nullptr);
        EXPECT_EQ(manager()->getAnimationData("heron"), nullptr);
        EXPECT_EQ(manager()->getTextureData("heron-skin"), nullptr);
        EXPECT_FALSE(hasFeather());
        EXPECT_TRUE(CCDataReaderHelper::getConfigFileList().empty());
    }
}

TEST_F(ArmatureReaderTest, ExplicitSheetWithoutTheListedOnes)
{
    writePNG("other/skin.png", Pixels(16, 16, kWhite));
    writeResource("other/skin.plist", testsupport::TempDir::read(res.file("anim/parts.plist")));
    writeResource("anim/heron.json", ArmatureWriter::json(figure("heron", {"parts.png"})));
    manager()->addArmatureFileInfo("other/skin.png", "other/skin.plist", "anim/heron.json");
    EXPECT_FALSE(manager()->isAutoLoadSpriteFile());
    RelativeData* data = manager()->getRelativeData("anim/heron.json");
    ASSERT_EQ(data->plistFiles.size(), 1u) << "only the given sheet";
    EXPECT_EQ(data->plistFiles[0], "other/skin.plist");
    EXPECT_TRUE(hasFeather());
}

TEST_F(ArmatureReaderTest, SheetNamesStayInsideTheRoots)
{
    writeResource("anim/heron.json",
                  ArmatureWriter::json(figure("heron", {"../../../../../../../../../tmp/loose.png", "missing.png",
                                                        "parts.png"})));
    manager()->addArmatureFileInfo("anim/heron.json");
    // The name climbing out is refused; a missing sheet inside is asked for and loads nothing.
    RelativeData* data = manager()->getRelativeData("anim/heron.json");
    ASSERT_EQ(data->plistFiles.size(), 2u);
    EXPECT_EQ(data->plistFiles[0], res.file("anim/missing.plist"));
    EXPECT_EQ(data->plistFiles[1], res.file("anim/parts.plist"));
    EXPECT_TRUE(hasFeather());
}

TEST_F(ArmatureReaderTest, AFileIsReadOnceUntilRemoved)
{
    const std::string path = writeResource("anim/crane.xml", ArmatureWriter::xml(figure("crane")));
    manager()->addArmatureFileInfo("anim/crane.xml");
    ASSERT_NE(manager()->getArmatureData("crane"), nullptr);
    writeResource("anim/crane.xml", ArmatureWriter::xml(figure("stork")));
    manager()->addArmatureFileInfo("anim/crane.xml");
    EXPECT_EQ(manager()->getArmatureData("stork"), nullptr) << "not read again";
    manager()->removeArmatureFileInfo("anim/crane.xml");
    manager()->addArmatureFileInfo("anim/crane.xml");
    EXPECT_NE(manager()->getArmatureData("stork"), nullptr);
    EXPECT_EQ(manager()->getArmatureData("crane"), nullptr);

    // Extensions are compared exactly: an upper-case one is not recognised here.
    writeResource("anim/upper.XML", ArmatureWriter::xml(figure("upper")));
    writeResource("anim/plain.txt", ArmatureWriter::json(figure("plain")));
    manager()->addArmatureFileInfo("anim/upper.XML");
    manager()->addArmatureFileInfo("anim/plain.txt");
    EXPECT_EQ(manager()->getArmatureData("upper"), nullptr);
    EXPECT_EQ(manager()->getArmatureData("plain"), nullptr);
    manager()->addArmatureFileInfo("anim/absent.json");
    EXPECT_EQ(manager()->getArmatureDatas()->count(), 1u);
}

TEST_F(ArmatureReaderTest, BackgroundLoadsReportOneFilePerFrame)
{
    writeResource("anim/a.json", ArmatureWriter::json(figure("alpha", {"parts.png"})));
    writeResource("anim/b.csb", ArmatureWriter::csb(figure("beta")));
    // Upper case: not recognised at once, but read as XML in the background.
    writeResource("anim/c.XML", ArmatureWriter::xml(figure("gamma")));
    auto* target = new ProgressTarget(&frame);
    for (const char* file : {"anim/a.json", "anim/b.csb", "anim/c.XML"})
        manager()->addArmatureFileInfoAsync(file, target, static_cast<engine::SEL_SCHEDULE>(&ProgressTarget::onProgress));
    tick();  // the first frame after scheduling only starts the step's clock
    ASSERT_TRUE(waitFinished(3));
    EXPECT_EQ(manager()->getArmatureData("alpha"), nullptr) << "records are added on the main thread";
    EXPECT_FALSE(hasFeather());

    tick();
    EXPECT_NE(manager()->getArmatureData("alpha"), nullptr);
    EXPECT_TRUE(hasFeather());
    EXPECT_EQ(manager()->getRelativeData("")->plistFiles.size(), 1u) << "background sheets go under the empty path";
    EXPECT_EQ(manager()->getArmatureData("beta"), nullptr);
    tick();
    tick();
    tick();
    ASSERT_EQ(target->reports.size(), 3u);
    EXPECT_FLOAT_EQ(target->reports[0].first, 1.0f / 3);
    EXPECT_FLOAT_EQ(target->reports[1].first, 2.0f / 3);
    EXPECT_FLOAT_EQ(target->reports[2].first, 1.0f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(target->reports[i].second, i + 2);
    EXPECT_NE(manager()->getArmatureData("beta"), nullptr);
    EXPECT_NE(manager()->getArmatureData("gamma"), nullptr);
    EXPECT_EQ(manager()->getRelativeData("anim/b.csb")->armatures.size(), 1u);

    // Already loaded: reported at once.
    manager()->addArmatureFileInfoAsync("anim/b.csb", target, static_cast<engine::SEL_SCHEDULE>(&ProgressTarget::onProgress));
    ASSERT_EQ(target->reports.size(), 4u);
    EXPECT_EQ(target->reports[3], std::make_pair(1.0f, 5));
    EXPECT_EQ(target->retainCount(), 1u) << "every job released its target";
    target->release();
}

// The loading thread never resolves names through the file utilities (their path cache is the
// main thread's): a job's path is fixed when it is queued, whatever the search paths are when
// the thread comes to it.
TEST_F(ArmatureReaderTest, BackgroundPathsAreResolvedWhenQueued)
{
    writeResource("anim/early.xml", ArmatureWriter::xml(figure("early")));
    writeResource("anim/late.json", ArmatureWriter::json(figure("late")));
    // Found first once the data root is searched before the resources.
    std::filesystem::create_directories(data.file("anim"));
    data.write("anim/late.json", ArmatureWriter::json(figure("decoy")));
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    {
        // The thread stops at the XML animation, which it decodes under this lock.
        std::lock_guard<std::recursive_mutex> hold(CCDataReaderHelper::addDataMutex());
        manager()->addArmatureFileInfoAsync("anim/early.xml", nullptr, nullptr);
        manager()->addArmatureFileInfoAsync("anim/late.json", nullptr, nullptr);
        files->setSearchPaths({data.path()});
    }
    ASSERT_TRUE(waitFinished(2));
    files->setSearchPaths(searchPaths);
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_NE(manager()->getArmatureData("early"), nullptr);
    EXPECT_NE(manager()->getArmatureData("late"), nullptr);
    EXPECT_EQ(manager()->getArmatureData("decoy"), nullptr);
}

TEST_F(ArmatureReaderTest, MissingFileInTheBackgroundStillReports)
{
    auto* target = new ProgressTarget(&frame);
    manager()->addArmatureFileInfoAsync("other/skin.png", "anim/parts.plist", "anim/none.json", target,
                                        static_cast<engine::SEL_SCHEDULE>(&ProgressTarget::onProgress));
    ASSERT_TRUE(waitFinished(1));
    tick();
    tick();
    ASSERT_EQ(target->reports.size(), 1u);
    EXPECT_EQ(target->reports[0].first, 1.0f);
    EXPECT_EQ(manager()->getArmatureDatas()->count(), 0u);
    target->release();
}

TEST_F(ArmatureReaderTest, TeardownStopsTheLoadingThreadAndIsSafeTwice)
{
    for (int i = 0; i < 4; ++i)
        writeResource("anim/f" + std::to_string(i) + ".json", ArmatureWriter::json(figure("f" + std::to_string(i))));
    bool destroyed = false;
    auto* target = new ProgressTarget(&frame, &destroyed);
    for (int i = 0; i < 4; ++i)
        manager()->addArmatureFileInfoAsync(("anim/f" + std::to_string(i) + ".json").c_str(), target,
                                            static_cast<engine::SEL_SCHEDULE>(&ProgressTarget::onProgress));
    target->release();
    EXPECT_FALSE(destroyed) << "jobs keep their target";
    CCArmatureDataManager::destroyInstance();
    EXPECT_TRUE(destroyed) << "unfinished jobs are dropped with their targets";
    EXPECT_TRUE(CCDataReaderHelper::getConfigFileList().empty());
    CCArmatureDataManager::destroyInstance();
    tick();
    EXPECT_EQ(manager()->getArmatureDatas()->count(), 0u) << "a new manager, nothing from the old jobs";

    // The loaded-file list is emptied even when no manager exists.
    CCArmatureDataManager::destroyInstance();
    CCDataReaderHelper::sharedDataReaderHelper()->addDataFromFile("anim/f0.json");
    EXPECT_EQ(CCDataReaderHelper::getConfigFileList().size(), 1u);
    CCArmatureDataManager::destroyInstance();
    EXPECT_TRUE(CCDataReaderHelper::getConfigFileList().empty());
}

TEST_F(ArmatureReaderTest, ManagerBookkeeping)
{
    auto* first = new CCArmatureData();
    auto* second = new CCArmatureData();
    manager()->addArmatureData("twin", first, "one.json");
    manager()->addArmatureData("twin", second, "one.json");
    first->release();
    second->release();
    EXPECT_EQ(manager()->getArmatureData("twin"), second);
    EXPECT_EQ(manager()->getRelativeData("one.json")->armatures.size(), 2u);
    EXPECT_EQ(manager()->getArmatureData("nobody"), nullptr);

    manager()->removeArmatureFileInfo("never.json");
    EXPECT_EQ(manager()->getArmatureData("twin"), second);

    writeResource("anim/a.json", ArmatureWriter::json(figure("alpha")));
    writeResource("anim/b.json", ArmatureWriter::json(figure("beta")));
    manager()->addArmatureFileInfo("anim/a.json");
    EXPECT_TRUE(manager()->isAutoLoadSpriteFile());
    manager()->addArmatureFileInfo("anim/parts.png", "anim/parts.plist", "anim/b.json");
    EXPECT_FALSE(manager()->isAutoLoadSpriteFile());
}

}  // namespace
