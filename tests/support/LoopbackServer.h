#pragma once

// An HTTP or HTTPS server on 127.0.0.1 with a port chosen by the system, run on its own thread
// for one test and stopped with it. Tests add their handlers through server() before start().

#include "tests/support/UnusedPort.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace testsupport {

inline bool waitUntil(const std::function<bool()>& done, double seconds = 20.0);

class LoopbackServer {
public:
    /// A plain HTTP server.
    LoopbackServer() : m_server(std::make_unique<httplib::Server>()) {}
    /// An HTTPS server with the certificate and key files given.
    LoopbackServer(const std::string& certificate, const std::string& key)
        : m_server(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())), m_scheme("https")
    {
    }
    ~LoopbackServer() { stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return *m_server; }

    /// Binds and serves; answers false when the server could not bind.
    bool start()
    {
        if (!m_server->is_valid())
            return false;
        m_port = m_server->bind_to_any_port("127.0.0.1");
        if (m_port <= 0)
            return false;
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        // A stop before the server runs would be lost.
        return waitUntil([this] { return m_server->is_running(); });
    }

    void stop()
    {
        if (m_thread.joinable()) {
            m_server->stop();
            m_thread.join();
        }
    }

    int port() const { return m_port; }
    /// "scheme://127.0.0.1:port" followed by the path.
    std::string url(const std::string& path) const
    {
        return m_scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::string m_scheme = "http";
    int m_port = 0;
    std::thread m_thread;
};


/// Polls `done` until it holds or `seconds` have passed (for work on other threads and
/// sockets, which no frame step can hurry). Answers whether it held.
inline bool waitUntil(const std::function<bool()>& done, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace testsupport
