#pragma once
// A content tree in a temporary folder served over HTTPS by the loopback content server, with
// the build's test CA trusted for the test. Programs that include it link the server library
// and define TEST_CERT_DIR.

#include "platform/download_task/TransferPump.h"
#include "server/ContentServer.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace testsupport {

class ContentServerFixture {
public:
    ContentServerFixture()
        : m_root(m_dir.file("tree")),
          m_server(m_root, server::TlsFiles{certFile("server.pem"), certFile("server.key")})
    {
        std::filesystem::create_directories(m_root);
        // One request per connection: a kept-alive idle connection would hold the server's stop
        // for its keep-alive time-out.
        m_server.host().http().set_keep_alive_max_count(1);
        ::platform::TransferPump::setCAFile(certFile("ca.pem"));
    }
    ~ContentServerFixture()
    {
        m_server.stop();
        ::platform::TransferPump::setCAFile("");
    }
    ContentServerFixture(const ContentServerFixture&) = delete;
    ContentServerFixture& operator=(const ContentServerFixture&) = delete;

    bool start() { return m_server.start(); }
    server::ContentServer& server() { return m_server; }

    // Writes a file of the tree (folders made as needed).
    void put(const std::string& relativePath, const std::string& bytes) const
    {
        const std::string path = m_root + "/" + relativePath;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The URL of a file of the tree.
    std::string url(const std::string& relativePath) const
    {
        return "https://127.0.0.1:" + std::to_string(m_server.port()) + "/cdn/" + relativePath;
    }
    // The number of requests for a file of the tree so far.
    int requestsFor(const std::string& relativePath) const
    {
        int count = 0;
        for (const auto& request : m_server.requests())
            if (request.first == "/cdn/" + relativePath) ++count;
        return count;
    }

    static std::string certFile(const char* name) { return std::string(TEST_CERT_DIR) + "/" + name; }

private:
    TempDir m_dir;
    std::string m_root;
    server::ContentServer m_server;
};

// Reads a whole file; empty when it cannot be read.
inline std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testsupport
