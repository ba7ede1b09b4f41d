#include "server/ContentServer.h"
#include "ServerTestSupport.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct ContentTree {
    testsupport::TempDir dir;
    std::string root;
    ContentTree() : root(dir.file("tree"))
    {
        std::filesystem::create_directories(root + "/mst");
        std::filesystem::create_directories(root + "/fr/hd/sound/bgm");
        std::ofstream(root + "/mst/Ver3_Ab3dEf7h.dat") << "line one\nline two";
        std::ofstream(root + "/fr/hd/sound/bgm/Ver5_tune.acb") << "0123456789";
        std::ofstream(dir.file("secret.txt")) << "outside";
        std::filesystem::create_symlink(dir.file("secret.txt"), root + "/mst/link.dat");
    }
};

}  // namespace

TEST(ContentServer, ServesTheTreeWithItsLengthAndNothingOutsideIt)
{
    ContentTree tree;
    server::ContentServer content(tree.root, servertest::tlsFiles());
    ASSERT_TRUE(content.start());
    auto c = servertest::client(content.port());
    auto res = c->Get("/cdn/mst/Ver3_Ab3dEf7h.dat");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "line one\nline two");
    EXPECT_EQ(res->get_header_value("Content-Length"), "17");

    for (const char* path : {"/cdn/mst/Ver4_Ab3dEf7h.dat", "/cdn/mst", "/cdn/mst/../../secret.txt",
                             "/cdn/mst/%2e%2e/%2e%2e/secret.txt", "/cdn/mst/link.dat", "/mst/Ver3_Ab3dEf7h.dat",
                             "/cdn//mst/Ver3_Ab3dEf7h.dat"}) {
        auto refused = c->Get(path);
        ASSERT_TRUE(refused) << path;
        EXPECT_EQ(refused->status, 404) << path;
        EXPECT_EQ(refused->body.find("outside"), std::string::npos);
    }
}

TEST(ContentServer, ARangeHeaderIsIgnoredAndTheWholeFileSentWith200)
{
    ContentTree tree;
    server::ContentServer content(tree.root, server::TlsFiles{});
    ASSERT_TRUE(content.start());
    httplib::Client c("127.0.0.1", content.port());
    for (const char* range : {"bytes=2-4", "bytes=0-1,5-6", "bytes=50-60", "bytes=-3"}) {
        auto res = c.Get("/cdn/fr/hd/sound/bgm/Ver5_tune.acb", {{"Range", range}});
        ASSERT_TRUE(res) << range;
        EXPECT_EQ(res->status, 200) << range;
        EXPECT_EQ(res->body, "0123456789") << range;
        EXPECT_FALSE(res->has_header("Content-Range")) << range;
    }
}

TEST(ContentServer, FaultsThenWholeFilesOverPlainHttp)
{
    ContentTree tree;
    server::ContentServer content(tree.root, server::TlsFiles{});
    ASSERT_TRUE(content.start());
    httplib::Client c("127.0.0.1", content.port());
    const char* path = "/cdn/fr/hd/sound/bgm/Ver5_tune.acb";

    server::ContentFault notFound{server::ContentFault::Kind::NotFound};
    notFound.times = 2;
    content.queueFault(notFound);
    server::ContentFault cut{server::ContentFault::Kind::Truncate};
    cut.keepBytes = 4;
    content.queueFault(cut);
    server::ContentFault delay{server::ContentFault::Kind::Delay};
    delay.delayMs = 50;
    content.queueFault(delay);

    for (int i = 0; i < 2; ++i) {
        auto res = c.Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
    }
    // The cut transfer declared ten bytes and ended after four: the client sees no whole answer.
    auto res = c.Get(path);
    EXPECT_TRUE(!res || res->body.size() < 10);
    for (int i = 0; i < 2; ++i) {
        res = c.Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->body, "0123456789");
    }
    const auto seen = content.requests();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], std::make_pair(std::string(path), 404));
    EXPECT_EQ(seen[4].second, 200);

    // A fault for one path waits for that path's request; a fault for any path behind it takes
    // the next request of another path.
    const char* table = "/cdn/mst/Ver3_Ab3dEf7h.dat";
    server::ContentFault forPath{server::ContentFault::Kind::NotFound};
    forPath.path = path;
    content.queueFault(forPath);
    content.queueFault(cut);
    res = c.Get(table);
    EXPECT_TRUE(!res || res->body.size() < 17);
    res = c.Get(table);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    for (int status : {404, 200}) {
        res = c.Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, status);
    }
}

namespace {

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM").
std::size_t processMemory(const std::string& name)
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, name.size() + 1, name + ":") == 0) return std::stoul(line.substr(name.size() + 1)) * 1024;
    return 0;
}

}  // namespace

// Files go out a chunk at a time: a file far larger than any chunk arrives whole and in order,
// and serving a large one leaves the process's peak memory well below the file's size.
TEST(ContentServer, StreamsFilesInsteadOfHoldingThem)
{
    ContentTree tree;
    std::string pattern;
    for (int i = 0; i < 300 * 1024; ++i) pattern.push_back(static_cast<char>('a' + i % 23));
    std::ofstream(tree.root + "/mst/Ver1_long.dat", std::ios::binary) << pattern;
    std::ofstream(tree.root + "/mst/Ver1_empty.dat");
    constexpr std::size_t kLarge = 128u << 20;
    std::ofstream(tree.root + "/mst/Ver1_large.dat");
    server::ContentServer content(tree.root, server::TlsFiles{});
    ASSERT_TRUE(content.start());
    httplib::Client c("127.0.0.1", content.port());

    auto res = c.Get("/cdn/mst/Ver1_long.dat");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_TRUE(res->body == pattern);
    res = c.Get("/cdn/mst/Ver1_empty.dat");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Length"), "0");

    // A sparse file: no disk to fill, but every byte is read and sent.
    std::filesystem::resize_file(std::filesystem::path(tree.root) / "mst" / "Ver1_large.dat", kLarge);
    std::ofstream("/proc/self/clear_refs") << "5";  // restarts the peak count where the kernel allows it
    const std::size_t before = std::max(processMemory("VmRSS"), processMemory("VmHWM"));
    std::size_t received = 0;
    c.set_read_timeout(60);  // a loaded machine must not fail this on time
    res = c.Get("/cdn/mst/Ver1_large.dat", [&](const char*, std::size_t n) {
        received += n;
        return true;
    });
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(received, kLarge);
    EXPECT_LT(processMemory("VmHWM"), before + kLarge / 4);
}
