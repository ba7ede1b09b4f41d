// scripts/run.sh over a stand-in of its tree: the installer, cmake, the server starter and the
// built programs are small scripts that record how they were called and talk on standard output,
// so that the script's own choices show without a real build.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const char* const kRunScript = TEST_DATA_DIR "/../../scripts/run.sh";

class RunScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir.file("repo/scripts"));
        std::filesystem::create_directories(dir.file("bin"));
        std::filesystem::create_directories(dir.file("caller"));
        std::filesystem::copy_file(kRunScript, dir.file("repo/scripts/run.sh"));
        dir.write("repo/CMakeLists.txt", "project(stand-in)\n");
        dir.write("repo/CMakePresets.json", "{}\n");
        dir.write("repo/scripts/deps.sh", "echo 'deps: all there'\n");
        dir.write("repo/scripts/start-server.sh",
                  "echo \"start-server $*\" >>\"" + dir.file("calls.txt") + "\"\n"
                  "echo 'server: listening' >&2\n"
                  "mkdir -p \"$2\"; echo 2147483600 >\"$2/server.pid\"; printf 'game_port=40001\\ncontent_port=40002\\n'\n");
        std::filesystem::create_directories(dir.file("repo/server/content"));
        dir.write("repo/server/content/manifest.txt", "# stand-in\n");
        // The stand-in cmake configures and builds by writing the files run.sh looks for.
        script("bin/cmake", "echo \"cmake $*\" >>\"" + dir.file("calls.txt") + "\"\n"
                            "echo 'cmake: a line of its own'\n"
                            "if [ \"$1\" = --preset ]; then mkdir -p build/release; touch build/release/build.ninja "
                            "build/release/CMakeCache.txt; fi\n"
                            "if [ \"$1\" = --build ]; then printf '%s\\n' '#!/bin/sh' "
                            "'echo \"client: $*\"' 'exit ${CLIENT_STATUS:-0}' >build/release/client; "
                            "[ -e build/release/server ] || printf '%s\\n' '#!/bin/sh' 'echo \"server $*\" >>\"" + dir.file("calls.txt") + "\"' "
                            ">build/release/server; chmod +x build/release/client build/release/server; "
                            "mkdir -p build/release/test-certificates/resources/rsa; "
                            "touch build/release/test-certificates/resources/rsa/public_key.txt; fi\n");
    }

    void script(const std::string& name, const std::string& body)
    {
        dir.write(name, "#!/bin/sh\n" + body);
        std::filesystem::permissions(dir.file(name), std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    }

    // Runs run.sh with the arguments from the caller's folder; answers its standard output.
    std::string run(const std::string& args, int* status = nullptr)
    {
        std::filesystem::remove(dir.file("calls.txt"));
        const std::string command = "cd '" + dir.file("caller") + "' && PATH='" + dir.file("bin") +
                                    "':\"$PATH\" bash '" + dir.file("repo/scripts/run.sh") + "' " + args + " >'" +
                                    dir.file("out.txt") + "' 2>'" + dir.file("err.txt") + "'";
        const int raw = std::system(command.c_str());
        if (status)
            *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return testsupport::TempDir::read(dir.file("out.txt"));
    }
    std::string calls() { return testsupport::TempDir::read(dir.file("calls.txt")); }
    static size_t count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    testsupport::TempDir dir;
};

} // namespace

TEST_F(RunScriptTest, WithoutArgumentsItBuildsTheContentStartsTheServersAndPlaysToHome)
{
    int status = -1;
    const std::string out = run("", &status);
    EXPECT_EQ(status, 0);
    const std::string shots = dir.file("caller") + "/run-shots";
    const std::string work = dir.file("repo") + "/build/release/local-servers";
    EXPECT_EQ(out, "client: --shots " + shots + " --output " + shots + "/last-frame.png --resources " + work +
                       "/shipped --game-server 127.0.0.1:40001 --ca-file " + dir.file("repo") +
                       "/build/release/test-certificates/ca.pem --content-scheme http --until home\n");
    EXPECT_EQ(count(calls(), "start-server "), 1u) << calls();
    EXPECT_EQ(count(calls(), "--build-content server/content/manifest.txt"), 1u) << calls();
    EXPECT_TRUE(std::filesystem::is_regular_file(work + "/shipped/rsa/public_key.txt"));
    // What the installer, cmake and the server said went to standard error.
    const std::string err = testsupport::TempDir::read(dir.file("err.txt"));
    EXPECT_NE(err.find("cmake: a line of its own"), std::string::npos);
    EXPECT_NE(err.find("server: listening"), std::string::npos);

    // The content is built again only when a source changed; the client's status is the run's.
    setenv("CLIENT_STATUS", "3", 1);
    run("", &status);
    unsetenv("CLIENT_STATUS");
    EXPECT_EQ(status, 3);
    EXPECT_EQ(count(calls(), "--build-content"), 0u) << calls();
    EXPECT_EQ(count(calls(), "start-server "), 1u);
}

TEST_F(RunScriptTest, OptionsNameTheShotsTheGoalAndTheServer)
{
    const std::string out = run("--until title --shots tour --frames 9 --no-server");
    const std::string shots = dir.file("caller") + "/tour";
    EXPECT_EQ(out, "client: --shots " + shots + " --output " + shots + "/last-frame.png --until title --frames 9\n");
    EXPECT_EQ(count(calls(), "start-server "), 0u) << calls();
    EXPECT_EQ(count(calls(), "--build-content"), 0u) << calls();
    const std::string help = run("--help");
    EXPECT_NE(help.find("client: --help"), std::string::npos);
    EXPECT_NE(help.find("--no-server"), std::string::npos);
    int status = -1;
    run("--shots", &status);
    EXPECT_EQ(status, 2);
}

TEST_F(RunScriptTest, ConfiguresOnlyWhenTheTreeIsNewOrItsPresetsChanged)
{
    run("--no-server");
    EXPECT_EQ(count(calls(), "cmake --preset release"), 1u) << calls();
    EXPECT_EQ(count(calls(), "cmake --build --preset release"), 1u);
    run("--no-server");
    EXPECT_EQ(count(calls(), "cmake --preset release"), 0u) << calls();
    EXPECT_EQ(count(calls(), "cmake --build --preset release"), 1u);
    // Presets edited after the last configure.
    const auto cache = dir.file("repo/build/release/CMakeCache.txt");
    std::filesystem::last_write_time(cache, std::filesystem::last_write_time(dir.file("repo/CMakePresets.json")) -
                                                std::chrono::hours(1));
    run("--no-server");
    EXPECT_EQ(count(calls(), "cmake --preset release"), 1u) << calls();
}
