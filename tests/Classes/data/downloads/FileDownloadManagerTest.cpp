#include "Classes/data/FileDownloadManager.h"

#include "tests/Classes/data/downloads/DownloadTestSupport.h"

#include "engine/CCArray.h"

#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

namespace {

// Records what the manager hears and what is left at the end of a run.
class RecordingManager : public FileDownloadManager {
public:
    int onDownloadFailed(const FileDownloadInfo& key, int code, const std::string& message) override
    {
        failures.emplace_back(key.url, code, message);
        return FileDownloadManager::onDownloadFailed(key, code, message);
    }
    bool validateDownloadedFile(const std::string& localPath) override
    {
        return rejectedPath != localPath;
    }
    void onAllDownloadsFinished() override
    {
        ++runsEnded;
        finishedAtEnd = getFinished()->count();
        failedCodesAtEnd.clear();
        for (unsigned int i = 0; i < getFailed()->count(); ++i)
            failedCodesAtEnd.push_back(static_cast<FileDownloader*>(getFailed()->objectAtIndex(i))->getErrorCode());
        FileDownloadManager::onAllDownloadsFinished();
    }

    std::vector<std::tuple<std::string, int, std::string>> failures;
    std::string rejectedPath;
    int runsEnded = 0;
    unsigned int finishedAtEnd = 0;
    std::vector<int> failedCodesAtEnd;
};

class FileDownloadManagerTest : public DownloadTestBase {
protected:
    void SetUp() override
    {
        DownloadTestBase::SetUp();
        manager = new RecordingManager();
    }
    void TearDown() override
    {
        manager->cancelAll();
        manager->release();
        DownloadTestBase::TearDown();
    }
    bool runToEnd()
    {
        return framesUntil([this] { return manager->getRunState() == FileDownloadManager::kRunIdle; });
    }

    RecordingManager* manager = nullptr;
};

}  // namespace

TEST_F(FileDownloadManagerTest, SevenFilesRunFiveAtATimeAndAllArrive)
{
    for (int i = 0; i < 7; ++i)
        content.put("banner/Ver1_flim" + std::to_string(i) + ".png", std::string(20000 + i, 'a' + i));
    for (int i = 0; i < 7; ++i) {
        std::string url = content.url("banner/Ver1_flim" + std::to_string(i) + ".png");
        // Blanks and line ends around server texts are dropped.
        if (i == 0)
            url = "  " + url + "\r\n";
        ASSERT_TRUE(manager->addDownload(url, getWritableFilePath("flim" + std::to_string(i) + ".png")));
    }
    EXPECT_FLOAT_EQ(manager->getOverallProgress(), 1.0f);
    ASSERT_TRUE(manager->start(60));
    EXPECT_EQ(manager->getRunning()->count(), 5u);
    EXPECT_EQ(manager->getPendingCount(), 2u);
    EXPECT_FALSE(manager->startDownloads(60));
    EXPECT_EQ(manager->getRunState(), FileDownloadManager::kRunRunning);
    EXPECT_LT(manager->getOverallProgress(), 1.0f);

    std::size_t mostRunning = 0;
    ASSERT_TRUE(framesUntil([this, &mostRunning] {
        if (manager->getRunState() == FileDownloadManager::kRunRunning)
            mostRunning = std::max<std::size_t>(mostRunning, manager->getRunning()->count());
        return manager->getRunState() == FileDownloadManager::kRunIdle;
    }));
    EXPECT_EQ(mostRunning, 5u);
    EXPECT_EQ(manager->runsEnded, 1);
    EXPECT_EQ(manager->finishedAtEnd, 7u);
    EXPECT_TRUE(manager->failures.empty());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath("flim" + std::to_string(i) + ".png")),
                  std::string(20000 + i, 'a' + i));
    EXPECT_EQ(content.requestsFor("banner/Ver1_flim0.png"), 1);
    EXPECT_EQ(manager->getCurrentBatch(), nullptr);
    EXPECT_FALSE(manager->startDownloads(60));
}

TEST_F(FileDownloadManagerTest, NotFoundIsRetriedThreeTimesThenGivenUp)
{
    content.put("banner/Ver1_drey.png", "drey");
    server::ContentFault notFound{server::ContentFault::Kind::NotFound};
    notFound.times = 3;
    content.server().queueFault(notFound);
    ASSERT_TRUE(manager->addDownload(content.url("banner/Ver1_drey.png"), getWritableFilePath("drey.png")));
    ASSERT_TRUE(manager->startDownloads(60));
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(manager->finishedAtEnd, 1u);
    EXPECT_EQ(manager->failures.size(), 3u);
    EXPECT_EQ(content.requestsFor("banner/Ver1_drey.png"), 4);
    EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath("drey.png")), "drey");

    manager->failures.clear();
    notFound.times = 4;
    content.server().queueFault(notFound);
    ASSERT_TRUE(manager->addDownload(content.url("banner/Ver1_drey.png"), getWritableFilePath("drey2.png")));
    ASSERT_TRUE(manager->startDownloads(60));
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(manager->finishedAtEnd, 0u);
    EXPECT_EQ(manager->failedCodesAtEnd, std::vector<int>{404});
    ASSERT_EQ(manager->failures.size(), 4u);
    EXPECT_EQ(std::get<1>(manager->failures.back()), 404);
    EXPECT_EQ(std::get<2>(manager->failures.back()), "HTTP Status Code: 404");
    EXPECT_FALSE(std::filesystem::exists(getWritableFilePath("drey2.png")));
}

TEST_F(FileDownloadManagerTest, TruncatedRejectedAndTimedOutFilesFailWithTheirCodes)
{
    content.put("banner/Ver1_cut.png", std::string(40000, 'c'));
    content.put("banner/Ver1_bad.png", "bad bytes");
    content.put("banner/Ver1_late.png", "late");
    server::ContentFault cut{server::ContentFault::Kind::Truncate};
    cut.keepBytes = 100;
    content.server().queueFault(cut);
    double clock = 10.0;
    platform::TransferPump::setClock([&clock] { return clock; });
    manager->setRetryLimit(0);
    manager->rejectedPath = getWritableFilePath("bad.png");
    ASSERT_TRUE(manager->addDownload(content.url("banner/Ver1_cut.png"), getWritableFilePath("cut.png")));
    ASSERT_TRUE(manager->startDownloads(60));
    ASSERT_TRUE(runToEnd());
    ASSERT_TRUE(manager->addDownload(content.url("banner/Ver1_bad.png"), getWritableFilePath("bad.png")));
    ASSERT_TRUE(manager->startDownloads(60));
    ASSERT_TRUE(runToEnd());
    server::ContentFault delay{server::ContentFault::Kind::Delay};
    delay.delayMs = 3000;
    content.server().queueFault(delay);
    ASSERT_TRUE(manager->addDownload(content.url("banner/Ver1_late.png"), getWritableFilePath("late.png")));
    ASSERT_TRUE(manager->startDownloads(5));
    for (int i = 0; i < 3; ++i)
        frame();
    clock += 6.0;
    ASSERT_TRUE(runToEnd());

    ASSERT_EQ(manager->failures.size(), 3u);
    EXPECT_EQ(std::get<1>(manager->failures[0]), 601);
    EXPECT_EQ(std::get<2>(manager->failures[0]),
              "Unable to read the download file. URL: " + content.url("banner/Ver1_cut.png"));
    EXPECT_EQ(std::get<1>(manager->failures[1]), 603);
    EXPECT_EQ(std::get<1>(manager->failures[2]), 605);
    for (const char* name : {"cut.png", "bad.png", "late.png"})
        EXPECT_FALSE(std::filesystem::exists(getWritableFilePath(name))) << name;
    // No temporary file is left behind either.
    std::size_t files = 0;
    for (auto it = std::filesystem::directory_iterator(getWritableDirectory());
         it != std::filesystem::directory_iterator(); ++it)
        files += it->is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 0u);
}

TEST_F(FileDownloadManagerTest, FailedRefreshKeepsTheCopyAlreadyThere)
{
    content.put("banner/Ver2_moss.png", "fresh");
    server::ContentFault notFound{server::ContentFault::Kind::NotFound};
    content.server().queueFault(notFound);
    manager->setRetryLimit(0);
    const std::string path = getWritableFilePath("moss.png");
    { std::ofstream(path) << "stale but good"; }
    ASSERT_TRUE(manager->addDownload(content.url("banner/Ver2_moss.png"), path));
    ASSERT_TRUE(manager->startDownloads(60));
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(manager->failedCodesAtEnd, std::vector<int>{404});
    EXPECT_EQ(testsupport::readWholeFile(path), "stale but good");

    // The next refresh that succeeds replaces it.
    ASSERT_TRUE(manager->addDownload(content.url("banner/Ver2_moss.png"), path));
    ASSERT_TRUE(manager->startDownloads(60));
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(testsupport::readWholeFile(path), "fresh");
}

TEST_F(FileDownloadManagerTest, QueueingRules)
{
    const std::string url = content.url("banner/Ver1_ossel.png");
    const std::string path = getWritableFilePath("ossel.png");
    EXPECT_TRUE(manager->addDownload(url, path));
    EXPECT_FALSE(manager->addDownload(" " + url, path + "\n"));
    EXPECT_TRUE(manager->isQueued(url, path));
    // Destinations stay inside the writable directory.
    EXPECT_FALSE(manager->addDownload(url, getWritableFilePath("../ossel.png")));
    EXPECT_FALSE(manager->addDownload(url, "/tmp/ossel.png"));
    manager->clearAll();

    { std::ofstream(path) << "present"; }
    manager->setOverwrite(false);
    EXPECT_FALSE(manager->addDownload(url, path));
    EXPECT_FALSE(manager->start(60));
    EXPECT_EQ(manager->getRunState(), FileDownloadManager::kRunIdle);
}

TEST_F(FileDownloadManagerTest, CancelAllStopsRunningDownloadsAndLeavesNoPartialFile)
{
    content.put("banner/Ver1_hush.png", "hush");
    server::ContentFault delay{server::ContentFault::Kind::Delay};
    delay.delayMs = 3000;
    content.server().queueFault(delay);
    ASSERT_TRUE(manager->addDownload(content.url("banner/Ver1_hush.png"), getWritableFilePath("hush.png")));
    ASSERT_TRUE(manager->startDownloads(60));
    frame();
    manager->cancelAll();
    EXPECT_EQ(manager->getRunState(), FileDownloadManager::kRunFinished);
    EXPECT_EQ(manager->getStatus(), 2);
    auto* downloader = static_cast<FileDownloader*>(manager->getRunning()->objectAtIndex(0));
    EXPECT_EQ(downloader->getState(), FileDownloader::kCancelled);
    EXPECT_TRUE(std::filesystem::is_empty(getWritableDirectory()));
    EXPECT_FALSE(manager->startDownloads(60));
    manager->clearAll();
    EXPECT_EQ(manager->getRunState(), FileDownloadManager::kRunIdle);
}

TEST_F(FileDownloadManagerTest, ReportRemainingAnswersTheBatchSize)
{
    content.put("banner/Ver1_a.png", "a");
    content.put("banner/Ver1_b.png", "b");
    struct Counting : FileDownloadManager {
        std::vector<int> answers;
        int onDownloadSucceeded(const FileDownloadInfo& key) override
        {
            answers.push_back(FileDownloadManager::onDownloadSucceeded(key));
            return answers.back();
        }
    };
    auto* counting = new Counting();
    counting->setReportRemaining(true);
    ASSERT_TRUE(counting->addDownload(content.url("banner/Ver1_a.png"), getWritableFilePath("a.png")));
    ASSERT_TRUE(counting->addDownload(content.url("banner/Ver1_b.png"), getWritableFilePath("b.png")));
    ASSERT_TRUE(counting->startDownloads(60));
    ASSERT_TRUE(framesUntil([counting] { return counting->getRunState() == FileDownloadManager::kRunIdle; }));
    EXPECT_EQ(counting->answers, (std::vector<int>{2, 2}));
    // A key that is not running answers 0.
    EXPECT_EQ(counting->FileDownloadManager::onDownloadSucceeded(FileDownloadInfo{"x", "y"}), 0);
    counting->release();
}

TEST(FileDownloader, ErrorTextsAndProgress)
{
    const FileDownloadInfo key{"https://h/a.png", "/w/a.png"};
    const std::pair<int, std::string> texts[] = {
        {0, "NONE"},
        {600, "The installer was already invalidated"},
        {601, "Unable to read the download file. URL: https://h/a.png"},
        {602, "Unable to write the download file. File Path: /w/a.png"},
        {603, "The downloaded file is corrupted and will be removed. File Path: /w/a.png"},
        {604, "Connection error has occured while downloading from https://h/a.png"},
        {605, "Connection Timeout. URL: https://h/a.png"},
        {606, "The download was already started Please cancel or wait for the current download to finish before "
              "starting again: https://h/a.png"},
        {404, ""},
    };
    for (const auto& t : texts)
        EXPECT_EQ(FileDownloader::errorText(key, t.first), t.second) << t.first;

    auto* downloader = new FileDownloader(" https://h/a.png\t", "\n/w/a.png ");
    EXPECT_EQ(downloader->getInfo().url, "https://h/a.png");
    EXPECT_EQ(downloader->getInfo().localPath, "/w/a.png");
    EXPECT_FLOAT_EQ(downloader->getProgress(), 0.0f);
    downloader->release();
}
