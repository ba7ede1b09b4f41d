#include "ServerTestSupport.h"

#include "Classes/net/TextCipher.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <picojson.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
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

pid_t startProgram(std::vector<std::string> args)
{
    args.insert(args.begin(), SERVER_PROGRAM);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawn(&pid, SERVER_PROGRAM, nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

int exitCode(pid_t pid)
{
    int status = -1;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

TEST(ServerProgram, StartsFromAReadyFileServesBothSidesAndStopsAfterItsRequestBound)
{
    testsupport::TempDir dir;
    std::ofstream(dir.file("keys.tsv")) << "request\tOTX6Fmvu\tsettingk\n"
                                        << "file\tF_SAMPLE_ITEM_MST\ttablek01\n"
                                        << "file\tF_TEXT_SAMPLE_NAME\ttextkey5\n";
    const std::string ready = dir.file("ready");
    const pid_t pid = startProgram({"--content-root", dir.file("tree"), "--build-content",
                                    std::string(TEST_DATA_DIR) + "/server/content/manifest.txt", "--keys",
                                    dir.file("keys.tsv"), "--ready-file", ready, "--max-requests", "2",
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
    auto res = game->Post("/actionSymbol/OTX6Fmvu.php", servertest::envelope("OTX6Fmvu", "settingk", "{}"),
                          "text/plain");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    picojson::value top;
    ASSERT_EQ(picojson::parse(top, res->body), "");
    const std::string cipher = top.get("t7n6cVWf").get("qrVcDe48").to_str();
    EXPECT_TRUE(servertest::verifySignature(cipher, top.get("QFUPjOcL").get("qrVcDe48").to_str()));
    std::string plain;
    ASSERT_TRUE(decryptBase64Aes256(cipher.c_str(), "settingk", plain));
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
