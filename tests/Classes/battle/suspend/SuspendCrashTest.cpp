// A battle's slot pair against crashes: the storage child is ended at each named step of a
// write, and killed at random moments (100 times here; SUSPEND_KILL_SOAK=2000 by hand). Every
// time the user defaults must load and hold the pair of the last finished write or of the one
// in progress, whole: both slots read, with one generation and one number.

#include "tests/Classes/battle/suspend/SuspendTestRecords.h"

#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

using namespace suspendtest;

namespace {

// A running child with the read end of its standard output.
struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child startChild(const std::vector<std::string>& args)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> argv;
        static std::string program = CHILD_PROGRAM_SUSPEND_STORAGE_CHILD;
        argv.push_back(program.data());
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    return Child{pid, pipeFds[0]};
}

// The next number the child printed; -1 at the end of its output.
long readNumber(const Child& child)
{
    std::string line;
    char c;
    while (::read(child.out, &c, 1) == 1) {
        if (c == '\n') return std::atol(line.c_str());
        line += c;
    }
    return -1;
}

// Waits for the child's end (and reads what it printed last); the exit status.
int finish(Child& child, long& last)
{
    for (long n; (n = readNumber(child)) >= 0;) last = n;
    ::close(child.out);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    return status;
}

class SuspendCrashTest : public ::testing::Test {
protected:
    testsupport::TempDir root;

    void SetUp() override { ASSERT_TRUE(loadSuspendTestKeys(root.path())); }
    void TearDown() override
    {
        KeyTable::clear();
        engine::platform::PlatformUserDefaults::resetStandard();
        engine::platform::setWritableDataRoot("");
    }

    // The number of the pair stored under the root, checked whole; -1 when it is not.
    long storedPair()
    {
        engine::platform::setWritableDataRoot(root.path());
        engine::platform::PlatformUserDefaults::resetStandard();
        using Load = engine::platform::PlatformUserDefaults::LoadStatus;
        EXPECT_EQ(engine::platform::PlatformUserDefaults::standard().loadStatus(), Load::Loaded);
        CounterRecord* battle = new CounterRecord();
        CounterRecord* ready = new CounterRecord();
        LivePlace padding;
        engine::CCArray* battleList = listOf({battle, new PlaceRecord(&padding)});
        engine::CCArray* readyList = listOf({ready});
        SuspendManager* manager = SuspendManager::shared();
        long number = -1;
        if (manager->readSuspendSlot(readyList, kSuspendWaveMissionReadySlot, kSuspendWaveMissionReadySlot) ==
                SuspendReadResult::Read &&
            manager->readSuspendSlot(battleList, kSuspendWaveMissionSlot, kSuspendWaveMissionSlot,
                                     manager->getReadGeneration(kSuspendWaveMissionReadySlot)) ==
                SuspendReadResult::Read &&
            battle->count == ready->count && padding.x == ready->count)
            number = ready->count;
        battleList->release();
        readyList->release();
        engine::platform::PlatformUserDefaults::resetStandard();
        return number;
    }
};

TEST_F(SuspendCrashTest, ACrashAtEachStepLeavesTheOldPairOrTheNewOneWhole)
{
    struct Case {
        const char* step;
        long expectedAfterFirstWrites;  // pairs 1 and 2 were written before; the crash hits pair 3
    };
    for (const Case& c : {Case{"before-temporary-file", 2}, Case{"half-written", 2}, Case{"before-rename", 2},
                          Case{"after-rename", 3}}) {
        SCOPED_TRACE(c.step);
        ::unlink((root.path() + "/" + engine::platform::PlatformUserDefaults::kStandardFileName).c_str());
        long last = 0;
        Child setup = startChild({root.path(), "2"});
        ASSERT_EQ(finish(setup, last), 0);
        ASSERT_EQ(last, 2);
        Child crashing = startChild({root.path(), "5", c.step, "1"});
        last = 0;
        const int status = finish(crashing, last);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(last, 0) << "ended inside its first write";
        EXPECT_EQ(storedPair(), c.expectedAfterFirstWrites);
    }
}

TEST_F(SuspendCrashTest, KilledAtRandomTheDefaultsHoldTheOldOrTheNewPair)
{
    const char* configured = std::getenv("SUSPEND_KILL_SOAK");
    const int kills = configured ? std::atoi(configured) : 100;
    std::mt19937 rng(20240611u);
    long acknowledged = 0;
    for (int kill = 0; kill < kills; ++kill) {
        Child child = startChild({root.path()});
        // Wait for a few finished writes (the first shows the child is running), then kill it
        // wherever its next write is.
        const int wait = 1 + static_cast<int>(rng() % 3);
        for (int i = 0; i < wait; ++i) {
            const long n = readNumber(child);
            ASSERT_GT(n, 0) << "the child stopped by itself";
            acknowledged = n;
        }
        ::kill(child.pid, SIGKILL);
        const int status = finish(child, acknowledged);
        ASSERT_TRUE(WIFSIGNALED(status));
        const long pair = storedPair();
        ASSERT_TRUE(pair == acknowledged || pair == acknowledged + 1)
            << "kill " << kill << ": stored " << pair << " after " << acknowledged;
        acknowledged = pair;
    }
}

}  // namespace
