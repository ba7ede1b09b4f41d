// The client program as a user runs it: a child process started in a folder of the test's own.

#include "tests/support/TempDir.h"

#include "app/ClientShots.h"
#include "engine/CCImage.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

struct ClientRun {
    int status = -1;
    std::string out;
    std::string err;
};

class ClientCommandTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir.file("data")); }

    // Runs the client with the arguments (fixed texts of the test, quoted as they stand) in
    // the test's folder.
    ClientRun client(const std::string& args)
    {
        const std::string command = "cd '" + dir.path() + "' && '" CLIENT_PROGRAM "' " + args + " >'" +
                                    dir.file("stdout.txt") + "' 2>'" + dir.file("stderr.txt") + "'";
        ClientRun run;
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = testsupport::TempDir::read(dir.file("stdout.txt"));
        run.err = testsupport::TempDir::read(dir.file("stderr.txt"));
        return run;
    }

    std::string magic(const std::string& name, size_t bytes)
    {
        return testsupport::TempDir::read(dir.file(name)).substr(0, bytes);
    }

    testsupport::TempDir dir;
};

const std::string kPNG = "\x89PNG";
const std::string kJPEG = "\xFF\xD8\xFF";

} // namespace

TEST_F(ClientCommandTest, RelativeOutputsLandInTheCallersFolderInTheFormatTheirNamesAsk)
{
    std::filesystem::create_directories(dir.file("shots"));
    const ClientRun jpeg = client("--frames 2 --data data --output shots/first.JPEG");
    ASSERT_EQ(jpeg.status, 0) << jpeg.err;
    EXPECT_EQ(magic("shots/first.JPEG", 3), kJPEG);
    // Standard output holds the result alone, naming the file where it really is.
    EXPECT_EQ(jpeg.out, "client: 2 frames run; the last one is in " + dir.file("shots/first.JPEG") + "\n");
    EXPECT_EQ(jpeg.err, "");

    ASSERT_EQ(client("--frames 1 --data data --output frame.Jpg").status, 0);
    EXPECT_EQ(magic("frame.Jpg", 3), kJPEG);
    // Any other name is a PNG, as is the default.
    ASSERT_EQ(client("--frames 1 --data data --output frame.jpg.txt").status, 0);
    EXPECT_EQ(magic("frame.jpg.txt", 4), kPNG);
    const ClientRun plain = client("--frames 1 --data data");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(magic("last-frame.png", 4), kPNG);
}

TEST_F(ClientCommandTest, TheLogsShowOnlyWhenAskedForAndNeverOnStandardOutput)
{
    // The engine's log and the sound library's own lines (at its information level unless the
    // caller set one) join standard error; standard output stays the one result line.
    const ClientRun verbose = client("--frames 1 --data data --verbose");
    ASSERT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_EQ(verbose.out, "client: 1 frames run; the last one is in " + dir.file("last-frame.png") + "\n");
    EXPECT_NE(verbose.err.find("Engine: "), std::string::npos);
    EXPECT_NE(verbose.err.find("AL lib: "), std::string::npos);
    const ClientRun quiet = client("--frames 1 --data data");
    EXPECT_EQ(quiet.err, "");
    const ClientRun help = client("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--verbose"), std::string::npos);
    EXPECT_NE(help.out.find("ends in .jpg or .jpeg (in any case), otherwise a PNG"), std::string::npos);
    EXPECT_NE(help.out.find("(default 60"), std::string::npos);
}

TEST_F(ClientCommandTest, MistakesAreRefusedBeforeTheGameStarts)
{
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"--resources missing", "the --resources folder "},
        {"--data missing", "the --data folder "},
        {"--output plain.txt/shot.png", "for --output could not be made"},
        {"--screen 0x960", "each side from 1 to 8192"},
        {"--design 640x9000", "each side from 1 to 8192"},
        {"--frames 0", "from 1 to 100000"},
        {"--until lobby", "--until wants title or home"},
        {"--ca-file missing.pem", "the --ca-file "},
        {"--content-scheme ftp", "--content-scheme wants http or https"},
        {"--unknown", "unknown option"},
    };
    dir.write("plain.txt", "words");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ClientRun run = client(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_NE(client("--resources missing").err.find(dir.file("missing")), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("last-frame.png")));
}

TEST_F(ClientCommandTest, OutputReplacesOnlyARegularFileAndMakesItsFolders)
{
    // Checked before any frame runs: the refusals come from runs that would take minutes.
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0644), 0);
    std::filesystem::create_directories(dir.file("folder.png"));
    ASSERT_EQ(symlink(dir.file("pipe").c_str(), dir.file("link.png").c_str()), 0);
    for (const char* name : {"pipe", "folder.png", "link.png"}) {
        SCOPED_TRACE(name);
        const ClientRun run = client(std::string("--frames 100000 --data data --output ") + name);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("is not a regular file"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    struct stat st {};
    ASSERT_EQ(stat(dir.file("pipe").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.png")));

    // Missing folders are made; a regular file is replaced.
    const ClientRun made = client("--frames 1 --data data --output shots/first/frame.jpg");
    ASSERT_EQ(made.status, 0) << made.err.substr(0, 3000);
    EXPECT_EQ(magic("shots/first/frame.jpg", 3), kJPEG);
    dir.write("old.png", "old");
    ASSERT_EQ(client("--frames 1 --data data --output old.png").status, 0);
    EXPECT_EQ(magic("old.png", 4), kPNG);
}

namespace {

// A client started in the background, interrupted when a file appears in a watched folder.
struct InterruptedRun {
    int status = -1;
    bool sawFile = false;
};

InterruptedRun interruptWhenCreated(const std::string& folder, const std::string& args, const std::string& watched,
                                    const std::string& nameHas, int signal)
{
    InterruptedRun result;
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, watched.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
        return result;
    // The child holds the write end of this pipe: its end shows as a hang-up, so a client that
    // never makes the file cannot keep the test waiting.
    int alive[2];
    if (pipe(alive) != 0)
        return result;
    const pid_t pid = fork();
    if (pid == 0) {
        close(alive[0]);
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        const std::string command = "exec '" CLIENT_PROGRAM "' " + args + " >stdout.txt 2>stderr.txt";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(alive[1]);
    bool sent = false;
    while (!sent) {
        pollfd fds[2] = {{watch, POLLIN, 0}, {alive[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0)
            break;
        if (fds[0].revents & POLLIN) {
            alignas(inotify_event) char buffer[4096];
            const ssize_t n = read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len && std::string(event->name).find(nameHas) != std::string::npos && !sent) {
                    kill(pid, signal);
                    sent = result.sawFile = true;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        if (!sent && (fds[1].revents & (POLLHUP | POLLIN)))
            break;
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    result.status = raw;
    close(alive[0]);
    close(watch);
    return result;
}

bool holdsNameWith(const std::string& folder, const std::string& part)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.path().filename().string().find(part) != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST_F(ClientCommandTest, AnInterruptLeavesNoTemporaryFileBehind)
{
    // Interrupted on the road, once its first screen's shot is written.
    std::filesystem::create_directories(dir.file("shots"));
    const InterruptedRun road =
        interruptWhenCreated(dir.path(), "--shots shots --data data", dir.file("shots"), "01-StartupScene.png", SIGINT);
    ASSERT_TRUE(road.sawFile);
    EXPECT_TRUE(WIFSIGNALED(road.status) && WTERMSIG(road.status) == SIGINT);
    EXPECT_FALSE(holdsNameWith(dir.file("shots"), ".tmp-"));
    EXPECT_EQ(testsupport::TempDir::read(dir.file("stdout.txt")), "");

    // Interrupted the moment a temporary file appears beside the output.
    std::filesystem::create_directories(dir.file("out"));
    const InterruptedRun frame =
        interruptWhenCreated(dir.path(), "--frames 1 --data data --output out/frame.png", dir.file("out"), ".tmp-",
                             SIGTERM);
    ASSERT_TRUE(frame.sawFile);
    EXPECT_FALSE(holdsNameWith(dir.file("out"), ".tmp-"));
}

TEST_F(ClientCommandTest, TheRoadStopsShortWithoutAServerAndSaysWhere)
{
    // No game server answers: the start-up cards are shot, then the road stops at the
    // connection's error and the run ends non-zero within its frames.
    const ClientRun run = client("--shots shots --until title --frames 900 --data data");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("TitleScene was not reached"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("screens entered: StartupScene > PostStartupScene"), std::string::npos) << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("shots/01-StartupScene.png")));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("last-frame.png")));
}
