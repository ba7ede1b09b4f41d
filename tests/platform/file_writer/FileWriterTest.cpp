#include "platform/file_writer/FileWriter.h"

#include "tests/support/FileSyncProbe.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using platform::FileWriter;

namespace {

std::vector<unsigned char> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::size_t filesIn(const std::string& folder)
{
    std::size_t count = 0;
    for (auto it = std::filesystem::directory_iterator(folder); it != std::filesystem::directory_iterator(); ++it)
        ++count;
    return count;
}

// A temporary file beside `destination` holding `text`, open as a download leaves it.
std::FILE* openPart(const std::string& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file) std::fwrite(text.data(), 1, text.size(), file);
    return file;
}

}  // namespace

TEST(FileWriterTest, WritesAreSyncedOffTheMainThreadAndReportedOnlyByDeliver)
{
    testsupport::FileSyncProbe probe;
    testsupport::TempDir dir;
    const std::string backup = dir.file("backup.dat");
    const std::string download = dir.file("picture.png");
    { std::ofstream(download) << "old"; }
    FileWriter writer;
    std::vector<std::string> reports;

    probe.hold();
    writer.write(backup, bytesOf("first"), 0600, [&](bool ok) { reports.push_back(ok ? "write" : "write failed"); });
    std::FILE* part = openPart(download + ".part", "new picture");
    ASSERT_NE(part, nullptr);
    writer.commit(part, download + ".part", download, [&](bool ok) { reports.push_back(ok ? "commit" : "commit failed"); });
    probe.waitUntilHeldSync();

    // Held in its sync: nothing is in place, nothing reported, and a read sees the queued bytes.
    writer.deliver();
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(std::filesystem::exists(backup));
    EXPECT_EQ(testsupport::TempDir::read(download), "old");
    std::vector<unsigned char> seen;
    EXPECT_EQ(writer.pending(backup, &seen), FileWriter::Pending::Written);
    EXPECT_EQ(seen, bytesOf("first"));
    EXPECT_TRUE(writer.hasWork());

    probe.open();
    writer.waitIdle();
    // Durable and renamed before anyone hears of it; the report still waits for deliver().
    EXPECT_EQ(testsupport::TempDir::read(backup), "first");
    EXPECT_EQ(testsupport::TempDir::read(download), "new picture");
    EXPECT_TRUE(reports.empty());
    writer.deliver();
    EXPECT_EQ(reports, (std::vector<std::string>{"write", "commit"}));
    EXPECT_FALSE(writer.hasWork());
    EXPECT_EQ(writer.pending(backup), FileWriter::Pending::None);
    EXPECT_EQ(filesIn(dir.path()), 2u);

    struct stat st {};
    ASSERT_EQ(::stat(backup.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_GT(probe.syncs(), 0u);
    EXPECT_EQ(probe.syncsOn(std::this_thread::get_id()), 0u);
}

TEST(FileWriterTest, ARemovalIsOrderedBehindTheWritesOfItsPath)
{
    testsupport::FileSyncProbe probe;
    testsupport::TempDir dir;
    const std::string path = dir.file("backup.dat");
    FileWriter writer;
    probe.hold();
    writer.write(path, bytesOf("one"), 0600);
    writer.remove(path);
    EXPECT_EQ(writer.pending(path), FileWriter::Pending::Removed);
    writer.write(path, bytesOf("two"), 0600);
    writer.remove(path);
    std::optional<bool> lastRemoval;
    writer.remove(path, [&](bool ok) { lastRemoval = ok; });  // already gone: no failure
    probe.open();
    writer.flush();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(lastRemoval, true);
    EXPECT_EQ(writer.pending(path), FileWriter::Pending::None);
}

TEST(FileWriterTest, AFailedSyncIsAFailureAndLeavesTheOldFile)
{
    testsupport::FileSyncProbe probe;
    testsupport::TempDir dir;
    const std::string backup = dir.file("backup.dat");
    const std::string download = dir.file("picture.png");
    { std::ofstream(backup) << "kept backup"; }
    { std::ofstream(download) << "kept picture"; }
    FileWriter writer;
    probe.failSyncs(true);
    std::vector<bool> reports;
    writer.write(backup, bytesOf("lost"), 0600, [&](bool ok) { reports.push_back(ok); });
    writer.commit(openPart(download + ".part", "lost"), download + ".part", download,
                  [&](bool ok) { reports.push_back(ok); });
    writer.flush();
    EXPECT_EQ(reports, (std::vector<bool>{false, false}));
    EXPECT_EQ(testsupport::TempDir::read(backup), "kept backup");
    EXPECT_EQ(testsupport::TempDir::read(download), "kept picture");
    EXPECT_EQ(filesIn(dir.path()), 2u);  // no temporary file left behind
    // A read after the failed write is reported sees the file as it is.
    EXPECT_EQ(writer.pending(backup), FileWriter::Pending::None);

    // A rename that fails (the destination's folder is gone) is a failure too.
    probe.failSyncs(false);
    std::optional<bool> renamed;
    writer.commit(openPart(download + ".part", "x"), download + ".part", dir.file("gone/picture.png"),
                  [&](bool ok) { renamed = ok; });
    writer.flush();
    EXPECT_EQ(renamed, false);
    EXPECT_EQ(filesIn(dir.path()), 2u);
}

TEST(FileWriterTest, AForgottenCommitThatHasNotStartedIsAbandoned)
{
    testsupport::FileSyncProbe probe;
    testsupport::TempDir dir;
    const std::string download = dir.file("picture.png");
    { std::ofstream(download) << "old"; }
    FileWriter writer;
    probe.hold();
    writer.write(dir.file("first.dat"), bytesOf("ahead"), 0600);
    probe.waitUntilHeldSync();
    bool reported = false;
    const FileWriter::Ticket ticket = writer.commit(openPart(download + ".part", "new"), download + ".part", download,
                                                    [&](bool) { reported = true; });
    writer.forget(ticket);
    probe.open();
    writer.flush();
    EXPECT_FALSE(reported);
    EXPECT_EQ(testsupport::TempDir::read(download), "old");
    EXPECT_FALSE(std::filesystem::exists(download + ".part"));
}

TEST(FileWriterTest, AReportMayForgetTheNextOrDestroyItsOwner)
{
    testsupport::TempDir dir;
    FileWriter writer;
    auto owner = std::make_unique<int>(7);
    int calls = 0;
    FileWriter::Ticket second = 0;
    writer.write(dir.file("a"), bytesOf("a"), 0600, [&](bool) {
        ++calls;
        writer.forget(second);
        owner.reset();
    });
    int* watched = owner.get();
    second = writer.write(dir.file("b"), bytesOf("b"), 0600, [&, watched](bool) { calls += *watched; });
    writer.flush();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(testsupport::TempDir::read(dir.file("b")), "b");
}

TEST(FileWriterTest, DestroyingTheWriterRunsWhatIsQueuedAndJoinsItsThread)
{
    testsupport::TempDir dir;
    bool reported = false;
    {
        FileWriter writer;
        for (int i = 0; i < 20; ++i)
            writer.write(dir.file("f" + std::to_string(i)), bytesOf(std::to_string(i)), 0600,
                         [&](bool) { reported = true; });
    }
    // Every file handed over is on the disk; reports no one delivered are dropped.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(testsupport::TempDir::read(dir.file("f" + std::to_string(i))), std::to_string(i));
    EXPECT_FALSE(reported);
    // A writer that never had work never started a thread.
    FileWriter idle;
    EXPECT_FALSE(idle.hasWork());
    idle.flush();
}
