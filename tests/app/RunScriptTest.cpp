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
                  "mkdir -p \"$2\"; echo 2147483600 >\"$2/server.pid\"; echo 'ready 40001 40002'\n");
        // The stand-in cmake configures and builds by writing the files run.sh looks for.
        script("bin/cmake", "echo \"cmake $*\" >>\"" + dir.file("calls.txt") + "\"\n"
                            "echo 'cmake: a line of its own'\n"
                            "if [ \"$1\" = --preset ]; then mkdir -p build/release; touch build/release/build.ninja "
                            "build/release/CMakeCache.txt; fi\n"
                            "if [ \"$1\" = --build ]; then printf '%s\\n' '#!/bin/sh' "
                            "'echo \"client: $*\"' >build/release/client; chmod +x build/release/client; fi\n");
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

TEST_F(RunScriptTest, StandardOutputIsTheClientsLineAndTheServerOptionGoesAnywhere)
{
    int status = -1;
    EXPECT_EQ(run("--frames 3 --with-server --output a.png", &status), "client: --frames 3 --output a.png\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count(calls(), "start-server "), 1u) << calls();
    // What the installer, cmake and the server starter said went to standard error.
    const std::string err = testsupport::TempDir::read(dir.file("err.txt"));
    EXPECT_NE(err.find("cmake: a line of its own"), std::string::npos);
    EXPECT_NE(err.find("ready 40001 40002"), std::string::npos);

    EXPECT_EQ(run("--with-server"), "client: \n");
    EXPECT_EQ(count(calls(), "start-server "), 1u);
    const std::string help = run("--help");
    EXPECT_NE(help.find("client: --help"), std::string::npos);
    EXPECT_NE(help.find("--with-server"), std::string::npos);
}

TEST_F(RunScriptTest, ConfiguresOnlyWhenTheTreeIsNewOrItsPresetsChanged)
{
    run("--frames 1");
    EXPECT_EQ(count(calls(), "cmake --preset release"), 1u) << calls();
    EXPECT_EQ(count(calls(), "cmake --build --preset release"), 1u);
    run("--frames 1");
    EXPECT_EQ(count(calls(), "cmake --preset release"), 0u) << calls();
    EXPECT_EQ(count(calls(), "cmake --build --preset release"), 1u);
    // Presets edited after the last configure.
    const auto cache = dir.file("repo/build/release/CMakeCache.txt");
    std::filesystem::last_write_time(cache, std::filesystem::last_write_time(dir.file("repo/CMakePresets.json")) -
                                                std::chrono::hours(1));
    run("--frames 1");
    EXPECT_EQ(count(calls(), "cmake --preset release"), 1u) << calls();
}
