#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/CriFsHelper.h"
#include "Classes/data/CriFsInstallerPool.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "platform/reachability/Reachability.h"

#include "tests/Classes/data/downloads/DownloadTestSupport.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kAbcMd5 = "900150983cd24fb0d6963f7d28e17f72";

class InstallTest : public DownloadTestBase {
protected:
    void SetUp() override
    {
        DownloadTestBase::SetUp();
        resetAll();
        setInstallVerification(true);
    }
    void TearDown() override
    {
        resetAll();
        setInstallVerification(false);
        DownloadTestBase::TearDown();
    }
    static void resetAll()
    {
        CriFsInstallerPool::shared()->reset();
        CriFileInstaller::shared()->reset();
        CriFsInstallerPool::shared()->releaseInstallers();
        platform::FsInstallerControl::shared().reset();
        platform::FsInstaller::setMaximumCopyBytes(platform::FsInstaller::kDefaultMaximumCopyBytes);
        platform::Reachability::shared().reset();
        getCriFsHelper()->setRetryCount(0);
        getCriFsHelper()->clearFailedResourceIds();
        CriFileInstaller::setResourceRequester(nullptr);
        ResourceMstList::shared()->clearData();
        saveUserDefault("redownload_resource_id", "");
    }

    CriFileInstaller* queue() const { return CriFileInstaller::shared(); }
    CriFsInstallerPool* pool() const { return CriFsInstallerPool::shared(); }
    // Polls like the scenes until the queue is no longer installing (done or failed).
    bool pollUntilSettled()
    {
        return testsupport::waitUntil([this] {
            queue()->update(0);
            return queue()->getState() != CriFileInstaller::kInstalling &&
                   (pool()->isSecondaryFinished() || pool()->isFailed());
        });
    }
    // Pool steps until the failure flag is up.
    bool stepUntilFailed()
    {
        return testsupport::waitUntil([this] { return pool()->step() == 2; });
    }
    void addFile(const std::string& name, const std::string& bytes, const std::string& md5 = "", int size = 0,
                 int id = 0, int secondary = 0)
    {
        content.put("res/" + name, bytes);
        queue()->addRequest(getWritableFilePath(name), content.url("res/" + name), md5, size, id, secondary);
    }
};

}  // namespace

TEST(InstallHelpers, MasterFileNamesAndMd5)
{
    const std::pair<const char*, bool> names[] = {
        {"/w/Ver12_Ab3dEf7h.dat", true}, {"VER3_ABC.DAT", true},    {"ver7_x1.Dat", true},
        {"/w/Ver_abc.dat", false},       {"Ver12_.dat", false},     {"Ver12_ab.dat.png", false},
        {"Ver12_a-b.dat", false},        {"res/Ver4_map.cpk", false}, {"aVer1_b.dat", false},
    };
    for (const auto& n : names)
        EXPECT_EQ(CriFsInstallerPool::isMasterFileName(n.first), n.second) << n.first;

    testsupport::TempDir dir;
    { std::ofstream(dir.file("abc")) << "abc"; }
    EXPECT_EQ(computeFileMd5(dir.file("abc")), kAbcMd5);
    EXPECT_EQ(computeFileMd5(dir.file("none")), "");
}

TEST_F(InstallTest, PrimaryFilesInstallAndTheQueueFinishes)
{
    EXPECT_FALSE(queue()->isBusy());
    addFile("Ver2_one.cpk", "abc", kAbcMd5, 3, 11);
    addFile("Ver2_two.cpk", std::string(70000, 't'), "", 70000, 12);
    addFile("Ver5_Ab3dEf7h.dat", "master lines");
    queue()->startInstall();
    EXPECT_EQ(queue()->getState(), CriFileInstaller::kInstalling);
    EXPECT_TRUE(queue()->isBusy());
    EXPECT_EQ(pool()->getInstallers().size(), 5u);

    bool progressed = false;
    ASSERT_TRUE(testsupport::waitUntil([this, &progressed] {
        queue()->update(0);
        progressed = progressed || queue()->hasProgressed();
        return queue()->getState() == CriFileInstaller::kDone;
    }));
    EXPECT_TRUE(progressed);
    EXPECT_FALSE(queue()->isBusy());
    EXPECT_TRUE(queue()->getPrimaryList().empty());
    EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath("Ver2_one.cpk")), "abc");
    EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath("Ver5_Ab3dEf7h.dat")), "master lines");
    EXPECT_EQ(std::filesystem::file_size(getWritableFilePath("Ver2_two.cpk")), 70000u);
    EXPECT_EQ(loadUserDefault("redownload_resource_id").value_or("unset"), "");
}

TEST_F(InstallTest, VerificationRetriesThenRecordsTheFailure)
{
    struct Case {
        const char* name;
        const char* md5;
        int size;
        int retryLimit;
        bool verification;
        int copies;
        bool recorded;
    };
    const Case cases[] = {
        {"md5 and size match", kAbcMd5, 3, 2, true, 1, false},
        {"size 0 is not compared", kAbcMd5, 0, 2, true, 1, false},
        {"empty md5 is not compared", "", 3, 2, true, 1, false},
        {"md5 matches, size differs", kAbcMd5, 4, 2, true, 3, true},
        {"wrong md5, two retries", "00000000000000000000000000000000", 0, 2, true, 3, true},
        {"wrong md5, no retries by default", "00000000000000000000000000000000", 0, 0, true, 1, true},
        {"switch off accepts", "00000000000000000000000000000000", 0, 2, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        setInstallVerification(c.verification);
        getCriFsHelper()->setRetryCount(c.retryLimit);
        addFile("Ver1_abc.cpk", "abc", c.md5, c.size, 7);
        queue()->startInstall();
        ASSERT_TRUE(pollUntilSettled());
        EXPECT_EQ(queue()->getState(), CriFileInstaller::kDone);
        EXPECT_EQ(platform::FsInstallerControl::shared().copiesStarted(), c.copies);
        EXPECT_EQ(loadUserDefault("redownload_resource_id").value_or(""), c.recorded ? "7," : "");
    }
}

TEST_F(InstallTest, ThirdReachableErrorSetsTheMarkByTheDestinationName)
{
    // A master file whose URL does not end in its name: the destination decides.
    content.put("res/blob.bin", "rows");
    queue()->addRequest(getWritableFilePath("Ver12_Ab3dEf7h.dat"), content.url("res/blob.bin"), "", 0, 0, 0);
    queue()->startInstall();
    platform::FsInstallerControl::shared().failNextCopies(3);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(pollUntilSettled());
        EXPECT_TRUE(pool()->isFailed());
        EXPECT_EQ(queue()->getState(), CriFileInstaller::kFailed);
        // The poll leaves a failed pool alone until a retry.
        queue()->update(0);
        EXPECT_EQ(platform::FsInstallerControl::shared().copiesStarted(), attempt);
        if (attempt < 3) {
            EXPECT_EQ(pool()->getInstallErrorMark(), 0);
            EXPECT_EQ(queue()->errorMessage(), "CONNECT_ERROR");
            EXPECT_TRUE(queue()->clearOnInstallError());
            queue()->retry();
        }
    }
    EXPECT_EQ(pool()->getInstallErrorMark(), CriFsInstallerPool::kMarkMasterFile);
    EXPECT_EQ(queue()->errorMessage(), "INSTALL_ERROR_TITLE_BACK");
    EXPECT_FALSE(queue()->clearOnInstallError());
    EXPECT_EQ(queue()->getState(), CriFileInstaller::kDone);
    EXPECT_TRUE(pool()->getPrimaryList().empty());
    EXPECT_EQ(pool()->getInstallErrorMark(), 0);
}

TEST_F(InstallTest, MarksAddUpAndOfflineErrorsNeverMark)
{
    addFile("Ver3_Qx7.dat", "m");
    addFile("Ver3_sprites.cpk", "s");
    queue()->startInstall();
    platform::FsInstallerControl::shared().failNextCopies(6);
    // Both copies start in one step and fail in the next.
    for (int round = 0; round < 3; ++round)
        ASSERT_TRUE(stepUntilFailed());
    EXPECT_EQ(pool()->getInstallers()[0]->getErrorCount(), 3);
    EXPECT_EQ(pool()->getInstallers()[1]->getErrorCount(), 3);
    EXPECT_EQ(pool()->getInstallErrorMark(), CriFsInstallerPool::kMarkMasterFile | CriFsInstallerPool::kMarkOtherFile);

    resetAll();
    platform::Reachability::shared().setPendingStatus(platform::Reachability::kNotReachable);
    platform::Reachability::shared().step();
    addFile("Ver4_Zz9.dat", "m");
    queue()->startInstall();
    platform::FsInstallerControl::shared().failNextCopies(5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(stepUntilFailed());
        EXPECT_EQ(pool()->getInstallers()[0]->getErrorCount(), 0);
    }
    EXPECT_EQ(pool()->getInstallErrorMark(), 0);
    EXPECT_EQ(queue()->errorMessage(), "CONNECT_ERROR");
}

TEST_F(InstallTest, SecondaryWaitsForThePrimaryListThenAllServeThePrimaryList)
{
    addFile("Ver1_first.cpk", "first");
    addFile("Ver1_later.cpk", "later", "", 99, 21, 1);  // size wrong: a secondary never retries
    getCriFsHelper()->setRetryCount(3);
    server::ContentFault delay{server::ContentFault::Kind::Delay};
    delay.delayMs = 300;
    content.server().queueFault(delay);
    queue()->startInstall();
    EXPECT_TRUE(queue()->getSecondaryList().empty());
    ASSERT_EQ(pool()->getInstallers().size(), 5u);
    EXPECT_EQ(pool()->getInstallers()[4]->getSecondary(), 1);
    // While the primary list runs, the secondary installer takes nothing.
    pool()->step();
    EXPECT_EQ(pool()->getInstallers()[4]->getState(), CriFsInstaller::kIdle);
    EXPECT_TRUE(CriFsInstallerPool::isDone(nullptr, 1));
    EXPECT_TRUE(CriFsInstallerPool::isDone(pool()->getInstallers()[4].get(), 0));
    EXPECT_FALSE(CriFsInstallerPool::isDone(pool()->getInstallers()[4].get(), 2));
    ASSERT_TRUE(testsupport::waitUntil([this] {
        queue()->update(0);
        return pool()->isSecondaryFinished();
    }));
    EXPECT_FALSE(CriFsInstallerPool::isDone(nullptr, 1));
    EXPECT_FALSE(pool()->isFailed());
    EXPECT_EQ(pool()->getInstallErrorMark(), 0);
    EXPECT_EQ(platform::FsInstallerControl::shared().copiesStarted(), 2);
    EXPECT_EQ(getCriFsHelper()->getFailedResourceIds(), std::vector<int>{21});
    for (const auto& installer : pool()->getInstallers())
        EXPECT_EQ(installer->getSecondary(), 0);
    EXPECT_FALSE(queue()->isBusy());
}

TEST_F(InstallTest, TakeOverMovesBackgroundInstallsIntoTheForeground)
{
    // A secondary-only start leaves the queue idle while the pool works in the background.
    addFile("Ver1_bg1.cpk", "b1", "", 0, 0, 1);
    addFile("Ver1_bg2.cpk", "b2", "", 0, 0, 1);
    queue()->startInstall();
    EXPECT_EQ(queue()->getState(), CriFileInstaller::kDone);
    EXPECT_TRUE(queue()->isBusy());
    queue()->takeOverPoolInstalls();
    EXPECT_EQ(queue()->getState(), CriFileInstaller::kInstalling);
    EXPECT_EQ(queue()->getPrimaryList().size(), 2u);
    EXPECT_EQ(pool()->getPrimaryList().size(), 2u);
    EXPECT_TRUE(pool()->getSecondaryList().empty());
    for (const auto& installer : pool()->getInstallers())
        EXPECT_EQ(installer->getSecondary(), 0);
    ASSERT_TRUE(pollUntilSettled());
    EXPECT_EQ(queue()->getState(), CriFileInstaller::kDone);
    EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath("Ver1_bg2.cpk")), "b2");

    // With nothing in the background it still copies the pool's list and marks the queue busy.
    queue()->takeOverPoolInstalls();
    EXPECT_TRUE(queue()->isBusy());
}

TEST_F(InstallTest, TruncatedCopiesFailAndStopsLeaveNoPartialFile)
{
    addFile("Ver1_cut.cpk", std::string(60000, 'c'));
    server::ContentFault cut{server::ContentFault::Kind::Truncate};
    cut.keepBytes = 500;
    content.server().queueFault(cut);
    queue()->startInstall();
    ASSERT_TRUE(stepUntilFailed());
    EXPECT_FALSE(std::filesystem::exists(getWritableFilePath("Ver1_cut.cpk")));

    server::ContentFault delay{server::ContentFault::Kind::Delay};
    delay.delayMs = 2000;
    content.server().queueFault(delay);
    pool()->step();  // the kept request starts again
    CriFsInstaller& installer = *pool()->getInstallers()[0];
    ASSERT_EQ(installer.getState(), CriFsInstaller::kCopying);
    installer.stop();
    EXPECT_EQ(installer.getState(), CriFsInstaller::kIdle);
    EXPECT_TRUE(std::filesystem::is_empty(getWritableDirectory()));
}

TEST_F(InstallTest, CopiesPastTheCapOrOfOtherSchemesFailAndLeaveNothing)
{
    // The requests carry no MD5 and size 0, so only the cap holds a copy's size.
    EXPECT_EQ(platform::FsInstaller::getMaximumCopyBytes(), platform::FsInstaller::kDefaultMaximumCopyBytes);
    platform::FsInstaller::setMaximumCopyBytes(1000);
    addFile("Ver1_big.cpk", std::string(1001, 'b'));
    queue()->startInstall();
    ASSERT_TRUE(stepUntilFailed());
    EXPECT_TRUE(std::filesystem::is_empty(getWritableDirectory()));

    resetAll();
    testsupport::TempDir elsewhere;
    const std::string local = elsewhere.write("local.cpk", "local bytes");
    queue()->addRequest(getWritableFilePath("Ver1_local.cpk"), "file://" + local, "", 0, 0, 0);
    queue()->startInstall();
    ASSERT_TRUE(stepUntilFailed());
    EXPECT_TRUE(std::filesystem::is_empty(getWritableDirectory()));
}

TEST_F(InstallTest, FailedIdsAreRequestedAgainAtTheNextStart)
{
    ResourceMstList::shared()->readRecord({{"9ZCEWn0z", picojson::value("5")}, {"pJ56sAEo", picojson::value("a.cpk")}});
    ResourceMstList::shared()->readRecord({{"9ZCEWn0z", picojson::value("6")}, {"pJ56sAEo", picojson::value("b.cpk")}});
    saveUserDefault("redownload_resource_id", "5,6,8,");
    std::vector<int> asked;
    CriFileInstaller::setResourceRequester([&asked](ResourceMst* record) { asked.push_back(record->getId()); });
    addFile("Ver1_six.cpk", "six", "", 0, 6);
    queue()->startInstall();
    // 6 is queued already and 8 has no record.
    EXPECT_EQ(asked, std::vector<int>{5});

    setInstallVerification(false);
    asked.clear();
    queue()->startInstall();
    EXPECT_TRUE(asked.empty());
}

TEST_F(InstallTest, TwoListStartAfterAOneListStartKeepsEveryInstallerPrimary)
{
    pool()->startInstall(std::vector<InstallRequest>{});
    pool()->startInstall(std::vector<InstallRequest>{}, std::vector<InstallRequest>{});
    ASSERT_EQ(pool()->getInstallers().size(), 5u);
    for (const auto& installer : pool()->getInstallers())
        EXPECT_EQ(installer->getSecondary(), 0);
}

TEST_F(InstallTest, ASilentServerTimesOutAfterSixtySecondsOfTheClock)
{
    double clock = 1000.0;
    platform::TransferPump::setClock([&clock] { return clock; });
    addFile("Ver1_mute.cpk", "mute");
    server::ContentFault delay{server::ContentFault::Kind::Delay};
    delay.delayMs = 3000;
    content.server().queueFault(delay);
    queue()->startInstall();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pool()->step(), 0);
    clock += 59.0;
    EXPECT_EQ(pool()->step(), 0);
    clock += 2.0;
    EXPECT_EQ(pool()->step(), 2);
    EXPECT_EQ(pool()->getInstallers()[0]->getErrorCount(), 1);
    EXPECT_TRUE(std::filesystem::is_empty(getWritableDirectory()));
}

TEST_F(InstallTest, StopAllStopsRunningCopiesAndDropsTheInstallers)
{
    EXPECT_TRUE(pool()->stopAll());  // nothing set up: nothing to wait for
    addFile("Ver1_slow.cpk", std::string(60000, 's'));
    addFile("Ver1_next.cpk", "n");
    server::ContentFault delay{server::ContentFault::Kind::Delay};
    delay.delayMs = 2000;
    content.server().queueFault(delay);
    queue()->startInstall();
    pool()->step();
    ASSERT_EQ(pool()->getInstallers()[0]->getState(), CriFsInstaller::kCopying);

    EXPECT_TRUE(pool()->stopAll());
    EXPECT_TRUE(pool()->getInstallers().empty());
    EXPECT_TRUE(pool()->getPrimaryList().empty());
    EXPECT_EQ(pool()->getPrimaryFinished(), 0);
    EXPECT_FALSE(std::filesystem::exists(getWritableFilePath("Ver1_slow.cpk")));
    EXPECT_FALSE(std::filesystem::exists(getWritableFilePath("Ver1_next.cpk")));
}
