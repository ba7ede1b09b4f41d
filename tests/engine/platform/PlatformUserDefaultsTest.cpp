#include "engine/platform/PlatformUserDefaults.h"

#include "engine/platform/FileBytes.h"
#include "platform/file_writer/AtomicFile.h"
#include "engine/platform/WritableDataRoot.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using engine::platform::PlatformUserDefaults;
using Load = engine::platform::PlatformUserDefaults::LoadStatus;
using Type = engine::platform::PlatformUserDefaults::Type;
using testsupport::TempDir;

namespace {

using Bytes = std::vector<unsigned char>;

std::string allBytes()
{
    std::string s;
    for (int i = 0; i < 256; ++i) s.push_back(static_cast<char>(i));
    return s + "\n\r\t=\\\"'<>&";
}

TEST(PlatformUserDefaults, EveryKindSurvivesSyncWithAnyBytesInKeysAndValues)
{
    TempDir dir;
    const std::string path = dir.file("store");
    const std::string odd = allBytes();
    {
        PlatformUserDefaults s(path);
        EXPECT_EQ(s.loadStatus(), Load::NoFile);
        s.setString("text", "hello");
        s.setString(odd, odd);
        s.setString("", "empty key");
        s.setString("empty value", "");
        s.setInt("int", -1234567890123LL);
        s.setBool("yes", true);
        s.setBool("no", false);
        s.setFloat("float", 0.1f);
        s.setDouble("double", -2.5e300);
        s.setDouble("nan", std::nan(""));
        s.setData("data", Bytes(odd.begin(), odd.end()));
        s.setData("nodata", Bytes());
        EXPECT_TRUE(s.sync());
    }
    PlatformUserDefaults s(path);
    EXPECT_EQ(s.loadStatus(), Load::Loaded);
    EXPECT_EQ(s.keys().size(), 12u);
    EXPECT_EQ(s.getString("text"), "hello");
    EXPECT_EQ(s.getString(odd), odd);
    EXPECT_EQ(s.getString(""), "empty key");
    EXPECT_TRUE(s.hasKey("empty value"));
    EXPECT_EQ(s.getString("empty value", "d"), "");
    EXPECT_EQ(s.getInt("int"), -1234567890123LL);
    EXPECT_TRUE(s.getBool("yes"));
    EXPECT_FALSE(s.getBool("no", true));
    EXPECT_EQ(s.getFloat("float"), 0.1f);
    EXPECT_EQ(s.getDouble("double"), -2.5e300);
    EXPECT_TRUE(std::isnan(s.getDouble("nan")));
    EXPECT_EQ(s.getData("data"), Bytes(odd.begin(), odd.end()));
    EXPECT_EQ(s.typeOf("nodata"), Type::Data);
    EXPECT_TRUE(s.getData("nodata", Bytes{1}).empty());
}

TEST(PlatformUserDefaults, MissingKeysAndUnconvertibleKindsAnswerTheDefault)
{
    TempDir dir;
    PlatformUserDefaults s(dir.file("store"));
    EXPECT_FALSE(s.hasKey("k"));
    EXPECT_EQ(s.typeOf("k"), std::nullopt);
    EXPECT_EQ(s.getString("k", "d"), "d");
    EXPECT_EQ(s.getInt("k", 7), 7);
    EXPECT_TRUE(s.getBool("k", true));
    EXPECT_EQ(s.getFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(s.getDouble("k", 2.5), 2.5);
    EXPECT_EQ(s.getData("k", Bytes{9}), Bytes{9});
    s.setData("bytes", Bytes{1, 2});
    EXPECT_EQ(s.getString("bytes", "d"), "d");
    EXPECT_EQ(s.getInt("bytes", 7), 7);
    EXPECT_TRUE(s.getBool("bytes", true));
    EXPECT_EQ(s.getDouble("bytes", 2.5), 2.5);
    EXPECT_EQ(s.getFloat("bytes", 1.5f), 1.5f);
    s.setString("text", "x");
    EXPECT_EQ(s.getData("text", Bytes{9}), Bytes{9});
}

TEST(PlatformUserDefaults, ConvertsBetweenNumbersAndTextLikeThePlatformStore)
{
    TempDir dir;
    PlatformUserDefaults s(dir.file("store"));
    s.setBool("b", true);
    s.setInt("i", 42);
    s.setDouble("d", 3.75);
    s.setFloat("f", 0.5f);
    s.setString("s", "  -12abc");
    s.setString("yes", "YES");
    s.setString("t", "true");
    s.setString("n", "no");
    s.setString("z", "0");
    s.setString("nine", "  +009");
    EXPECT_EQ(s.getString("b"), "1");
    EXPECT_EQ(s.getString("i"), "42");
    EXPECT_EQ(s.getString("d"), "3.75");
    EXPECT_EQ(s.getString("f"), "0.5");
    EXPECT_EQ(s.getInt("b"), 1);
    EXPECT_EQ(s.getInt("d"), 3);
    EXPECT_EQ(s.getInt("s"), -12);
    EXPECT_DOUBLE_EQ(s.getDouble("i"), 42.0);
    EXPECT_TRUE(s.getBool("i"));
    EXPECT_TRUE(s.getBool("yes"));
    EXPECT_TRUE(s.getBool("t"));
    EXPECT_FALSE(s.getBool("n", true));
    EXPECT_FALSE(s.getBool("z", true));
    EXPECT_TRUE(s.getBool("nine"));
    s.setDouble("big", 1e300);
    EXPECT_EQ(s.getInt("big"), INT64_MAX);
}

TEST(PlatformUserDefaults, RemoveAndOverwrite)
{
    TempDir dir;
    const std::string path = dir.file("store");
    PlatformUserDefaults s(path);
    s.setInt("k", 1);
    s.setString("k", "now text");
    EXPECT_EQ(s.typeOf("k"), Type::String);
    s.setBool("gone", true);
    EXPECT_TRUE(s.sync());
    s.remove("gone");
    s.remove("never there");
    EXPECT_FALSE(s.hasKey("gone"));
    EXPECT_TRUE(s.sync());
    PlatformUserDefaults again(path);
    EXPECT_FALSE(again.hasKey("gone"));
    EXPECT_EQ(again.getString("k"), "now text");
}

TEST(PlatformUserDefaults, SyncWithoutChangesWritesNothing)
{
    TempDir dir;
    const std::string path = dir.file("store");
    PlatformUserDefaults s(path);
    EXPECT_TRUE(s.sync());
    EXPECT_FALSE(std::filesystem::exists(path));
    s.setInt("a", 1);
    EXPECT_TRUE(s.sync());
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(PlatformUserDefaults, SyncCreatesTheFolderAndLeavesNoTemporaryFiles)
{
    TempDir dir;
    const std::string path = dir.file("deep/er/store");
    PlatformUserDefaults s(path);
    s.setString("a", "b");
    EXPECT_TRUE(s.sync());
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.file("deep/er"))) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(PlatformUserDefaults, AFailedSyncKeepsTheChangesForTheNextTry)
{
    TempDir dir;
    dir.write("blocker", std::string("a file where a folder should be"));
    PlatformUserDefaults s(dir.file("blocker/store"));
    s.setString("k", "v");
    EXPECT_FALSE(s.sync());
    EXPECT_EQ(s.getString("k"), "v");
    std::filesystem::remove(dir.file("blocker"));
    EXPECT_TRUE(s.sync());
    EXPECT_EQ(PlatformUserDefaults(dir.file("blocker/store")).getString("k"), "v");
}

Bytes validFile()
{
    std::map<std::string, PlatformUserDefaults::Value> values;
    values["alpha"] = std::string("one");
    values["beta"] = std::int64_t{2};
    values["gamma"] = true;
    values["delta"] = 4.0;
    values["eps"] = 5.0f;
    values["zeta"] = Bytes{6, 0, 6};
    return PlatformUserDefaults::encode(values);
}

TEST(PlatformUserDefaults, EveryTruncationOfAValidFileIsMalformed)
{
    TempDir dir;
    const Bytes full = validFile();
    std::map<std::string, PlatformUserDefaults::Value> values;
    ASSERT_TRUE(PlatformUserDefaults::decode(full, values));
    EXPECT_EQ(values.size(), 6u);
    for (std::size_t n = 0; n < full.size(); ++n) {
        const Bytes cut(full.begin(), full.begin() + static_cast<long>(n));
        EXPECT_FALSE(PlatformUserDefaults::decode(cut, values)) << n;
        EXPECT_TRUE(values.empty());
        PlatformUserDefaults s(dir.write("cut", cut));
        EXPECT_EQ(s.loadStatus(), Load::Malformed) << n;  // an empty file too
        EXPECT_TRUE(s.keys().empty());
    }
}

TEST(PlatformUserDefaults, EverySingleByteCorruptionIsMalformed)
{
    const Bytes full = validFile();
    std::map<std::string, PlatformUserDefaults::Value> values;
    for (std::size_t i = 0; i < full.size(); ++i) {
        for (unsigned char flip : {0x01, 0x80, 0xff}) {
            Bytes bad = full;
            bad[i] ^= flip;
            EXPECT_FALSE(PlatformUserDefaults::decode(bad, values)) << i;
        }
    }
    Bytes longer = full;
    longer.push_back(0);
    EXPECT_FALSE(PlatformUserDefaults::decode(longer, values));
}

TEST(PlatformUserDefaults, AMalformedFileIsReportedThenMovedAsideOnTheFirstWrite)
{
    TempDir dir;
    const std::string path = dir.write("store", std::string("not a store"));
    PlatformUserDefaults s(path);
    EXPECT_EQ(s.loadStatus(), Load::Malformed);
    EXPECT_TRUE(s.keys().empty());
    EXPECT_EQ(TempDir::read(path), "not a store");  // nothing written over it yet
    s.setBool("fresh", true);
    EXPECT_TRUE(s.sync());
    EXPECT_EQ(TempDir::read(path + ".corrupt"), "not a store");
    PlatformUserDefaults again(path);
    EXPECT_EQ(again.loadStatus(), Load::Loaded);
    EXPECT_TRUE(again.getBool("fresh"));
}

TEST(PlatformUserDefaults, AnUnreadableFileIsReportedAndReplacedOnTheFirstWrite)
{
    TempDir dir;
    const std::string path = dir.file("store");
    std::filesystem::create_directory(path);
    PlatformUserDefaults s(path);
    EXPECT_EQ(s.loadStatus(), Load::Unreadable);
    s.setInt("n", 3);
    EXPECT_TRUE(s.sync());
    EXPECT_EQ(PlatformUserDefaults(path).getInt("n"), 3);
}

// The child process ends itself between writing the temporary file and the rename: a crash at
// the worst moment of a write.
void crashBeforeRename(::platform::AtomicWriteStep step, const std::string&)
{
    if (step == ::platform::AtomicWriteStep::BeforeRename) ::_exit(0);
}

TEST(PlatformUserDefaults, ACrashMidWriteLeavesTheOldFileWhole)
{
    TempDir dir;
    const std::string path = dir.file("store");
    {
        PlatformUserDefaults s(path);
        s.setString("version", "old");
        ASSERT_TRUE(s.sync());
    }
    const std::string before = TempDir::read(path);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::platform::setAtomicWriteStepHookForTesting(&crashBeforeRename);
        PlatformUserDefaults s(path);
        s.setString("version", std::string(100000, 'n'));
        s.sync();
        ::_exit(1);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(TempDir::read(path), before);
    PlatformUserDefaults after(path);
    EXPECT_EQ(after.loadStatus(), Load::Loaded);
    EXPECT_EQ(after.getString("version"), "old");
    // The abandoned temporary file is still there and harms nothing; the next write succeeds.
    after.setString("version", "new");
    EXPECT_TRUE(after.sync());
    EXPECT_EQ(PlatformUserDefaults(path).getString("version"), "new");
}

TEST(PlatformUserDefaults, StandardStoreLivesInTheWritableDataRoot)
{
    TempDir dir;
    engine::platform::setWritableDataRoot(dir.path());
    PlatformUserDefaults::resetStandard();
    PlatformUserDefaults& s = PlatformUserDefaults::standard();
    EXPECT_EQ(&s, &PlatformUserDefaults::standard());
    EXPECT_EQ(s.filePath(), dir.path() + "/" + PlatformUserDefaults::kStandardFileName);
    s.setBool("paused", true);
    EXPECT_TRUE(s.sync());
    PlatformUserDefaults::resetStandard();
    EXPECT_TRUE(PlatformUserDefaults::standard().getBool("paused"));
    PlatformUserDefaults::resetStandard();
    engine::platform::setWritableDataRoot("");
    EXPECT_EQ(engine::platform::writableDataRoot().back(), '/');
}

TEST(PlatformUserDefaults, UsableFromSeveralThreads)
{
    TempDir dir;
    PlatformUserDefaults s(dir.file("store"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&s, t] {
            for (int i = 0; i < 200; ++i) {
                s.setInt("t" + std::to_string(t) + "_" + std::to_string(i), i);
                (void)s.getInt("t0_0");
                if (i % 50 == 0) s.sync();
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_TRUE(s.sync());
    EXPECT_EQ(PlatformUserDefaults(dir.file("store")).keys().size(), 800u);
}

}  // namespace
