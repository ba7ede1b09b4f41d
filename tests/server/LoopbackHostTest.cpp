#include "ServerTestSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

// A port is one server's: a second bind on it fails instead of sharing its connections.
TEST(LoopbackHost, RefusesAPortInUseAndOneOutOfRange)
{
    server::LoopbackHost first(server::TlsFiles{});
    ASSERT_TRUE(first.start());
    server::LoopbackHost second(server::TlsFiles{});
    EXPECT_FALSE(second.start(first.port()));
    server::LoopbackHost secure(servertest::tlsFiles());
    EXPECT_FALSE(secure.start(first.port()));
    for (int port : {-1, 65536, 99999}) EXPECT_FALSE(second.start(port)) << port;
    // The first one still answers.
    httplib::Client client("127.0.0.1", first.port());
    auto res = client.Get("/");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

// The server itself refuses anything below TLS 1.2, whatever the system's settings allow.
TEST(LoopbackHost, AcceptsTls12AtLeast)
{
    server::LoopbackHost host(servertest::tlsFiles());
    ASSERT_TRUE(host.start());
    auto& secure = dynamic_cast<httplib::SSLServer&>(host.http());
    EXPECT_EQ(SSL_CTX_get_min_proto_version(secure.ssl_context()), TLS1_2_VERSION);

    auto modern = servertest::client(host.port());
    auto res = modern->Get("/");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    // An old client, even one that would accept anything, gets no connection.
    auto old = servertest::client(host.port());
    SSL_CTX_set_security_level(old->ssl_context(), 0);
    SSL_CTX_set_max_proto_version(old->ssl_context(), TLS1_1_VERSION);
    EXPECT_FALSE(old->Get("/"));
}

// Connections that send nothing hold a worker each until they time out; a crowd of them must
// still leave workers for a real request, which is answered within the client's own time-out.
TEST(LoopbackHost, ServesRealRequestsBesideACrowdOfSilentConnections)
{
    server::LoopbackHost host(server::TlsFiles{});
    host.http().Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
    ASSERT_TRUE(host.start());
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(host.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<int> silent;
    for (int i = 0; i < 40; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        silent.push_back(fd);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Half a request line, never finished.
        ASSERT_EQ(::send(fd, "GET /pi", 7, MSG_NOSIGNAL), 7);
    }
    httplib::Client client("127.0.0.1", host.port());
    client.set_connection_timeout(4);
    client.set_read_timeout(4);
    auto res = client.Get("/ping");
    for (int fd : silent) ::close(fd);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "pong");
}
