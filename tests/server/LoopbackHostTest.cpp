#include "ServerTestSupport.h"

#include <gtest/gtest.h>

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
