#include "ServerTestSupport.h"

#include "Classes/net/TextCipher.h"
#include "server/ServerKeys.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <picojson.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

extern char** environ;

namespace {

std::map<std::string, int> readReadyFile(const std::string& path)
{
    std::map<std::string, int> ports;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        if (eq != std::string::npos) ports[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
    }
    return ports;
}

int exitCode(pid_t pid)
{
    int status = -1;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Starts the program; with `output`, its standard output and error go to that file.
pid_t startProgram(std::vector<std::string> args, const std::string& output = "")
{
    args.insert(args.begin(), SERVER_PROGRAM);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, SERVER_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

std::string readText(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the program to its end: its exit status, and what it printed in `output`.
int runProgram(const std::vector<std::string>& args, std::string& output)
{
    testsupport::TempDir dir;
    const pid_t pid = startProgram(args, dir.file("output"));
    if (pid <= 0) return -1;
    const int code = exitCode(pid);
    output = readText(dir.file("output"));
    return code;
}

}  // namespace

// The README's example: the sample manifest with the sample's key file, over the build's keys.
TEST(ServerProgram, StartsFromAReadyFileServesBothSidesAndStopsAfterItsRequestBound)
{
    testsupport::TempDir dir;
    const std::string sample = std::string(TEST_DATA_DIR) + "/server/content/";
    server::ServerKeys sampleKeys;
    ASSERT_TRUE(sampleKeys.load(sample + "keys.tsv"));
    std::string settingKey;
    ASSERT_TRUE(sampleKeys.find("request", "OTX6Fmvu", settingKey));
    const std::string ready = dir.file("ready");
    const pid_t pid = startProgram({"--content-root", dir.file("tree"), "--build-content", sample + "manifest.txt",
                                    "--keys", sample + "keys.tsv", "--ready-file", ready, "--max-requests", "2",
                                    "--idle-timeout", "60"});
    ASSERT_GT(pid, 0);

    std::map<std::string, int> ports;
    for (int i = 0; i < 3000 && ports.size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ports = readReadyFile(ready);
    }
    ASSERT_GT(ports["game_port"], 0);
    ASSERT_GT(ports["content_port"], 0);

    auto content = servertest::client(ports["content_port"]);
    auto file = content->Get("/cdn/mst/Ver3_Ab3dEf7h.dat");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->status, 200);

    auto game = servertest::client(ports["game_port"]);
    auto res = game->Post("/actionSymbol/OTX6Fmvu.php", servertest::envelope("OTX6Fmvu", settingKey, "{}"),
                          "text/plain");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    picojson::value top;
    ASSERT_EQ(picojson::parse(top, res->body), "");
    const std::string cipher = top.get("t7n6cVWf").get("qrVcDe48").to_str();
    EXPECT_TRUE(servertest::verifySignature(cipher, top.get("QFUPjOcL").get("qrVcDe48").to_str()));
    std::string plain;
    ASSERT_TRUE(decryptBase64Aes256(cipher.c_str(), settingKey.c_str(), plain));
    picojson::value body;
    ASSERT_EQ(picojson::parse(body, plain), "");
    EXPECT_EQ(body.get("PJm9d197").get(0).get("P_GS_CDN_PATH").to_str(),
              "127.0.0.1:" + std::to_string(ports["content_port"]) + "/cdn");

    EXPECT_EQ(exitCode(pid), 0);
}

TEST(ServerProgram, StopsWhenIdleAndRefusesWhatItCannotStartWith)
{
    testsupport::TempDir dir;
    std::ofstream(dir.file("keys.tsv")) << "request\tOTX6Fmvu\tsettingk\n";
    const pid_t idle = startProgram({"--content-root", dir.path(), "--keys", dir.file("keys.tsv"),
                                     "--ready-file", dir.file("ready"), "--idle-timeout", "0.2"});
    ASSERT_GT(idle, 0);
    EXPECT_EQ(exitCode(idle), 0);
    EXPECT_FALSE(readReadyFile(dir.file("ready")).empty());

    const std::vector<std::vector<std::string>> refused{
        {"--keys", dir.file("keys.tsv")},                                   // no content root
        {"--content-root", dir.path(), "--keys", dir.file("missing.tsv")},  // no key file
        {"--content-root", dir.path(), "--keys", dir.file("keys.tsv"), "--bogus", "1"},
        {"--content-root", dir.path(), "--keys", dir.file("keys.tsv"), "--signing-key", dir.file("none.pem")},
    };
    for (const auto& args : refused) {
        const pid_t pid = startProgram(args);
        ASSERT_GT(pid, 0);
        EXPECT_EQ(exitCode(pid), 2) << args.back();
    }
}

TEST(ServerProgram, NamesEveryOptionInItsHelpAndWhatItRefuses)
{
    testsupport::TempDir dir;
    std::ofstream(dir.file("keys.tsv")) << "request\tOTX6Fmvu\tsettingk\n";
    std::string output;
    ASSERT_EQ(runProgram({"--help"}, output), 0);
    for (const char* option : {"--content-root", "--build-content", "--ready-file", "--game-port", "--content-port",
                               "--content-http", "--max-requests", "--idle-timeout", "--keys", "--certificate",
                               "--private-key", "--signing-key", "--notice-host", "--build-shipped", "--build-only",
                               "--help"})
        EXPECT_NE(output.find(option), std::string::npos) << option;

    const std::vector<std::string> base{"--content-root", dir.path(), "--keys", dir.file("keys.tsv"),
                                        "--idle-timeout", "0.1"};
    struct Case {
        std::vector<std::string> extra;
        std::string said;  // a part of the error
    };
    const std::vector<Case> refused{
        {{"--bogus", "1"}, "--bogus"},
        {{"--certificate", dir.file("none.pem")}, "certificate " + dir.file("none.pem")},
        {{"--private-key", dir.file("none.key")}, "private-key " + dir.file("none.key")},
        {{"--content-root", dir.file("absent")}, "content root " + dir.file("absent")},
        {{"--max-requests", "many"}, "--max-requests"},
        {{"--idle-timeout", "-1"}, "--idle-timeout"},
        {{"--keys"}, "--keys needs a value"},
        {{"--game-port", "99999"}, "--game-port takes a port"},
        {{"--game-port", "-1"}, "--game-port takes a port"},
        {{"--content-port", "8o8o"}, "--content-port takes a port"},
        {{"--content-port", ""}, "--content-port takes a port"},
        {{"--build-shipped", dir.file("shipped")}, "--build-shipped needs --build-content or --manifest"},
    };
    for (const Case& c : refused) {
        std::vector<std::string> args = base;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(runProgram(args, output), 2) << c.said;
        EXPECT_NE(output.find(c.said), std::string::npos) << output;
    }
}

TEST(ServerProgram, BuildsTheShippedFilesAloneAndStops)
{
    testsupport::TempDir dir;
    const std::string manifest = std::string(TEST_DATA_DIR) + "/../../server/content/manifest.txt";
    std::string output;
    EXPECT_EQ(runProgram({"--manifest", manifest, "--build-shipped", dir.file("shipped"), "--build-only"}, output), 0)
        << output;
    for (const char* file : {"0ThfQQWd.csv", "scene/TitleScene.xml", "cpk/common_lang/sd/resources/resources_common.cpk"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir.file(std::string("shipped/") + file))) << file;
}

TEST(ServerProgram, RefusesAPortAnotherServerListensOn)
{
    testsupport::TempDir dir;
    std::ofstream(dir.file("keys.tsv")) << "request\tOTX6Fmvu\tsettingk\n";
    server::LoopbackHost other(server::TlsFiles{});
    ASSERT_TRUE(other.start());
    const std::string taken = std::to_string(other.port());
    for (const char* option : {"--game-port", "--content-port"}) {
        std::string output;
        EXPECT_EQ(runProgram({"--content-root", dir.path(), "--keys", dir.file("keys.tsv"), option, taken,
                              "--content-http", "--idle-timeout", "0.1"},
                             output),
                  1)
            << option;
        EXPECT_NE(output.find("cannot listen on 127.0.0.1:" + taken), std::string::npos) << output;
    }
}
