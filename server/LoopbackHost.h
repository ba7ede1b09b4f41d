#pragma once
// One cpp-httplib server on 127.0.0.1 (never any other address), HTTPS with the given
// certificate and key (TLS 1.2 at least) or plain HTTP, run on its own thread, with bounds on
// request bodies, slow clients and idle connections. It counts requests, keeps the time
// of the last one, and offers delays that end early when the server stops, so that a delayed
// answer never holds up a shutdown.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace server {

// The limits every loopback server keeps (see the constructor).
constexpr std::size_t kMaxRequestBody = 4u << 20;  // bytes of one request body
constexpr int kSocketTimeoutSeconds = 5;            // one stalled read or write
constexpr int kKeepAliveSeconds = 2;                // an idle kept-alive connection
constexpr int kKeepAliveRequests = 100;             // requests on one connection
constexpr int kWorkers = 64;                        // connections served at once
constexpr int kListenBacklog = 128;                 // connections waiting to be accepted

// Certificate and key files of an HTTPS server; both empty for plain HTTP.
struct TlsFiles {
    std::string certificate;
    std::string key;
};

class LoopbackHost {
public:
    explicit LoopbackHost(const TlsFiles& tls);
    ~LoopbackHost();
    LoopbackHost(const LoopbackHost&) = delete;
    LoopbackHost& operator=(const LoopbackHost&) = delete;

    httplib::Server& http() { return *m_server; }
    // Binds 127.0.0.1:port (0: a port the system chooses) and serves; false when that fails,
    // also when the port is out of range or already in use.
    bool start(int port = 0);
    void stop();
    int port() const { return m_port; }
    bool https() const { return m_https; }
    // False when the certificate or key of an HTTPS server could not be used.
    bool valid() const { return m_server->is_valid(); }

    // Call at the start of every request.
    void noteRequest();
    long requestCount() const { return m_requests.load(); }
    std::chrono::steady_clock::time_point lastActivity() const;
    // Waits `ms` milliseconds or until stop(); false when stopped.
    bool pause(int ms);

private:
    std::unique_ptr<httplib::Server> m_server;
    bool m_https = false;
    int m_port = 0;
    int m_listenSocket = -1;
    std::thread m_thread;
    std::atomic<long> m_requests{0};
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::chrono::steady_clock::time_point m_last;
};

}  // namespace server
