#include "platform/download_task/DownloadTask.h"
#include "platform/file_writer/FileWriter.h"

#include "tests/support/ContentServerFixture.h"
#include "tests/support/FileSyncProbe.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

using platform::DownloadTask;
using platform::TransferPump;

namespace {

class DownloadTaskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(content.start());
        std::filesystem::create_directories(out.path());
    }
    void TearDown() override
    {
        platform::FileWriter::shared().flush();
        TransferPump::setClock(nullptr);
        TransferPump::setFrameSource(nullptr);
    }

    // Until the transfer has ended and its file is with the file writer.
    bool pumpUntilTransferEnded()
    {
        return testsupport::waitUntil([] {
            TransferPump::shared().pump();
            return !TransferPump::shared().hasTransfers();
        });
    }
    bool pumpUntilDone()
    {
        return testsupport::waitUntil([this] {
            TransferPump::shared().pump();
            return result.has_value();
        });
    }
    bool startTask(DownloadTask& task, const std::string& file, const std::string& destination, double timeout = 60)
    {
        return task.start(content.url(file), destination, timeout, [this](const DownloadTask::Result& r) { result = r; },
                          [this](std::uint64_t written, std::uint64_t expected) {
                              lastWritten = written;
                              lastExpected = expected;
                          });
    }
    // Files in the output folder.
    std::size_t outputFiles() const
    {
        std::size_t count = 0;
        for (auto it = std::filesystem::directory_iterator(out.path()); it != std::filesystem::directory_iterator(); ++it)
            ++count;
        return count;
    }

    testsupport::ContentServerFixture content;
    testsupport::TempDir out;
    std::optional<DownloadTask::Result> result;
    std::uint64_t lastWritten = 0;
    std::uint64_t lastExpected = 0;
};

}  // namespace

TEST_F(DownloadTaskTest, WholeFileReplacesTheDestinationAtomically)
{
    const std::string body(300000, 'q');
    content.put("img/Ver2_kelpo.png", body);
    const std::string destination = out.file("kelpo.png");
    { std::ofstream(destination) << "old"; }

    DownloadTask task;
    ASSERT_TRUE(startTask(task, "img/Ver2_kelpo.png", destination));
    EXPECT_TRUE(task.isRunning());
    // Until the end the bytes go to a temporary file beside the destination.
    EXPECT_TRUE(std::filesystem::exists(task.getTemporaryPath()));
    EXPECT_EQ(testsupport::readWholeFile(destination), "old");
    ASSERT_TRUE(pumpUntilDone());
    EXPECT_EQ(result->outcome, DownloadTask::Outcome::Completed);
    EXPECT_FALSE(task.isRunning());
    EXPECT_EQ(testsupport::readWholeFile(destination), body);
    EXPECT_EQ(outputFiles(), 1u);
    EXPECT_EQ(task.getBytesWritten(), body.size());
    EXPECT_EQ(task.getBytesExpected(), body.size());
    EXPECT_EQ(lastExpected, body.size());
    EXPECT_FALSE(TransferPump::shared().hasTransfers());
}

TEST_F(DownloadTaskTest, FailuresLeaveTheDestinationAsItWas)
{
    content.put("img/Ver1_brindle.png", std::string(50000, 'b'));
    struct Case {
        const char* name;
        std::optional<server::ContentFault> fault;
        DownloadTask::Outcome outcome;
        long status;
    };
    server::ContentFault notFound{server::ContentFault::Kind::NotFound};
    server::ContentFault cut{server::ContentFault::Kind::Truncate};
    cut.keepBytes = 1000;
    const Case cases[] = {
        {"not found", notFound, DownloadTask::Outcome::HttpStatus, 404},
        {"truncated", cut, DownloadTask::Outcome::Truncated, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        result.reset();
        if (c.fault)
            content.server().queueFault(*c.fault);
        const std::string destination = out.file("brindle.png");
        { std::ofstream(destination) << "kept"; }
        DownloadTask task;
        ASSERT_TRUE(startTask(task, "img/Ver1_brindle.png", destination));
        ASSERT_TRUE(pumpUntilDone());
        EXPECT_EQ(result->outcome, c.outcome);
        EXPECT_EQ(result->httpStatus, c.status);
        EXPECT_EQ(testsupport::readWholeFile(destination), "kept");
        EXPECT_EQ(outputFiles(), 1u);
    }
}

TEST_F(DownloadTaskTest, AnUntrustedServerFails)
{
    content.put("img/Ver1_marl.png", "abc");
    TransferPump::setCAFile("");
    DownloadTask task;
    ASSERT_TRUE(startTask(task, "img/Ver1_marl.png", out.file("marl.png")));
    ASSERT_TRUE(pumpUntilDone());
    EXPECT_EQ(result->outcome, DownloadTask::Outcome::TransportError);
    EXPECT_NE(result->transportCode, 0);
    EXPECT_EQ(outputFiles(), 0u);
}

TEST_F(DownloadTaskTest, IdleTimeOutOnThePumpClockAndStopDeletesThePartialFile)
{
    double clock = 100.0;
    TransferPump::setClock([&clock] { return clock; });
    content.put("img/Ver1_slate.png", "slow bytes");
    server::ContentFault delay{server::ContentFault::Kind::Delay};
    delay.delayMs = 5000;
    content.server().queueFault(delay);
    content.server().queueFault(delay);

    DownloadTask task;
    ASSERT_TRUE(startTask(task, "img/Ver1_slate.png", out.file("slate.png"), 60));
    for (int i = 0; i < 5; ++i)
        TransferPump::shared().pump();
    clock += 59.0;
    TransferPump::shared().pump();
    EXPECT_FALSE(result.has_value());
    clock += 2.0;
    TransferPump::shared().pump();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->outcome, DownloadTask::Outcome::TimedOut);
    EXPECT_EQ(outputFiles(), 0u);

    result.reset();
    ASSERT_TRUE(startTask(task, "img/Ver1_slate.png", out.file("slate.png"), 60));
    TransferPump::shared().pump();
    EXPECT_EQ(outputFiles(), 1u);
    task.stop();
    EXPECT_EQ(outputFiles(), 0u);
    EXPECT_FALSE(TransferPump::shared().hasTransfers());
    EXPECT_FALSE(result.has_value());
}

TEST_F(DownloadTaskTest, AFolderThatCannotBeWrittenRefusesTheStart)
{
    DownloadTask task;
    EXPECT_FALSE(startTask(task, "img/Ver1_none.png", out.file("missing/none.png")));
    EXPECT_FALSE(task.isRunning());
    EXPECT_FALSE(TransferPump::shared().hasTransfers());
}

TEST_F(DownloadTaskTest, ABodyPastTheLimitIsRefusedAndLeavesNothing)
{
    content.put("img/Ver1_heap.png", std::string(50000, 'h'));
    const std::string destination = out.file("heap.png");
    { std::ofstream(destination) << "kept"; }
    DownloadTask task;
    EXPECT_EQ(task.getMaximumBytes(), DownloadTask::kDefaultMaximumBytes);
    task.setMaximumBytes(49999);
    ASSERT_TRUE(startTask(task, "img/Ver1_heap.png", destination));
    ASSERT_TRUE(pumpUntilDone());
    EXPECT_EQ(result->outcome, DownloadTask::Outcome::TooLarge);
    EXPECT_EQ(testsupport::readWholeFile(destination), "kept");
    EXPECT_EQ(outputFiles(), 1u);

    result.reset();
    task.setMaximumBytes(50000);  // exactly the limit is taken
    ASSERT_TRUE(startTask(task, "img/Ver1_heap.png", destination));
    ASSERT_TRUE(pumpUntilDone());
    EXPECT_EQ(result->outcome, DownloadTask::Outcome::Completed);
}

TEST_F(DownloadTaskTest, OnlyHttpAndHttpsAddressesAreFetched)
{
    testsupport::TempDir source;
    const std::string local = source.write("secret.txt", "local bytes");
    const std::pair<std::string, bool> urls[] = {
        {"file://" + local, false}, {"FILE://" + local, false}, {"ftp://127.0.0.1/x", false},
        {"gopher://127.0.0.1/x", false}, {"dict://127.0.0.1/x", false}, {"127.0.0.1/x", false},
        {"http://", false},         {"https:/x", false},        {"HTTPS://127.0.0.1/x", true},
        {"http://127.0.0.1/x", true},
    };
    for (const auto& [url, fetchable] : urls)
        EXPECT_EQ(DownloadTask::isFetchableUrl(url), fetchable) << url;
    DownloadTask task;
    EXPECT_FALSE(task.start("file://" + local, out.file("copy.txt"), 60, [this](const DownloadTask::Result& r) {
        result = r;
    }));
    EXPECT_FALSE(task.isRunning());
    EXPECT_EQ(outputFiles(), 0u);
}

TEST_F(DownloadTaskTest, WithAFrameSourceThePumpMovesOncePerFrame)
{
    content.put("img/Ver1_tick.png", "tick");
    std::uint64_t frameNumber = 7;
    TransferPump::setFrameSource([&frameNumber] { return frameNumber; });
    DownloadTask task;
    ASSERT_TRUE(startTask(task, "img/Ver1_tick.png", out.file("tick.png")));
    // Within one frame only the first pump runs: the transfer cannot end.
    EXPECT_FALSE(testsupport::waitUntil(
        [this] {
            TransferPump::shared().pump();
            return result.has_value();
        },
        0.5));
    EXPECT_TRUE(testsupport::waitUntil([this, &frameNumber] {
        ++frameNumber;
        TransferPump::shared().pump();
        return result.has_value();
    }));
    TransferPump::setFrameSource(nullptr);
    EXPECT_EQ(result->outcome, DownloadTask::Outcome::Completed);
}

TEST_F(DownloadTaskTest, CompletionWaitsForTheFileToBeSyncedAndRenamedOffTheMainThread)
{
    testsupport::FileSyncProbe probe;
    const std::string body(200000, 'd');
    content.put("img/Ver1_dune.png", body);
    const std::string destination = out.file("dune.png");
    { std::ofstream(destination) << "old"; }

    probe.hold();
    DownloadTask task;
    ASSERT_TRUE(startTask(task, "img/Ver1_dune.png", destination));
    ASSERT_TRUE(pumpUntilTransferEnded());
    probe.waitUntilHeldSync();
    // Whole body received, its sync not done: no report, the destination untouched.
    for (int i = 0; i < 3; ++i)
        TransferPump::shared().pump();
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(task.isRunning());
    EXPECT_EQ(testsupport::readWholeFile(destination), "old");

    probe.open();
    platform::FileWriter::shared().waitIdle();
    EXPECT_EQ(testsupport::readWholeFile(destination), body);
    EXPECT_FALSE(result.has_value()) << "reports come from the pump, on the main thread";
    TransferPump::shared().pump();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->outcome, DownloadTask::Outcome::Completed);
    EXPECT_FALSE(task.isRunning());
    EXPECT_EQ(outputFiles(), 1u);
    EXPECT_GT(probe.syncs(), 0u);
    EXPECT_EQ(probe.syncsOn(std::this_thread::get_id()), 0u);
}

TEST_F(DownloadTaskTest, AFailedSyncIsAWriteErrorAndKeepsTheDestination)
{
    testsupport::FileSyncProbe probe;
    probe.failSyncs(true);
    content.put("img/Ver1_flint.png", std::string(4000, 'f'));
    const std::string destination = out.file("flint.png");
    { std::ofstream(destination) << "kept"; }
    DownloadTask task;
    ASSERT_TRUE(startTask(task, "img/Ver1_flint.png", destination));
    ASSERT_TRUE(pumpUntilDone());
    EXPECT_EQ(result->outcome, DownloadTask::Outcome::WriteError);
    EXPECT_EQ(testsupport::readWholeFile(destination), "kept");
    EXPECT_EQ(outputFiles(), 1u);
}

TEST_F(DownloadTaskTest, AStoppedOrDestroyedTaskHearsNothingOfItsFileBeingSynced)
{
    testsupport::FileSyncProbe probe;
    content.put("img/Ver1_moss.png", std::string(4000, 'm'));
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "stopped");
        result.reset();
        probe.hold();
        auto task = std::make_unique<DownloadTask>();
        ASSERT_TRUE(startTask(*task, "img/Ver1_moss.png", out.file("moss.png")));
        ASSERT_TRUE(pumpUntilTransferEnded());
        probe.waitUntilHeldSync();
        if (destroy)
            task.reset();
        else
            task->stop();
        probe.open();
        platform::FileWriter::shared().waitIdle();
        TransferPump::shared().pump();
        EXPECT_FALSE(result.has_value());
        if (task) {
            EXPECT_FALSE(task->isRunning());
        }
    }
}
