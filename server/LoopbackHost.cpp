#include "server/LoopbackHost.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

namespace server {
namespace {

// cpp-httplib's own socket options set SO_REUSEPORT, which lets a second server bind a port
// that one already listens on and then share its connections. Only SO_REUSEADDR here: a port
// left in TIME_WAIT can be bound again, a port in use cannot.
void loopbackSocketOptions(socket_t sock)
{
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

LoopbackHost::LoopbackHost(const TlsFiles& tls) : m_last(std::chrono::steady_clock::now())
{
    if (!tls.certificate.empty()) {
        auto secure = std::make_unique<httplib::SSLServer>(tls.certificate.c_str(), tls.key.c_str());
        // The floor is the server's own, whatever the system's OpenSSL settings allow.
        if (secure->is_valid()) SSL_CTX_set_min_proto_version(secure->ssl_context(), TLS1_2_VERSION);
        m_server = std::move(secure);
        m_https = true;
    } else {
        m_server = std::make_unique<httplib::Server>();
    }
    // The hook sees the listening socket, kept to widen its backlog once bound.
    m_server->set_socket_options([this](socket_t sock) {
        loopbackSocketOptions(sock);
        m_listenSocket = sock;
    });
    // Bounds against clients that send too much or too slowly: a body past the cap is answered
    // 413 and read away, not kept; a stalled read or write ends the connection; an idle kept-alive
    // connection is closed soon. Every connection holds a worker while it lasts, so the pool is
    // large enough that a crowd of slow ones leaves workers for real requests.
    m_server->set_payload_max_length(kMaxRequestBody);
    m_server->set_read_timeout(kSocketTimeoutSeconds);
    m_server->set_write_timeout(kSocketTimeoutSeconds);
    m_server->set_keep_alive_timeout(kKeepAliveSeconds);
    m_server->set_keep_alive_max_count(kKeepAliveRequests);
    m_server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
}

LoopbackHost::~LoopbackHost() { stop(); }

bool LoopbackHost::start(int port)
{
    if (!m_server->is_valid() || m_thread.joinable() || port < 0 || port > 65535) return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }
    if (port == 0) {
        m_port = m_server->bind_to_any_port("127.0.0.1");
    } else {
        m_port = m_server->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (m_port <= 0) return false;
    // cpp-httplib listens with a backlog of five: a burst of connections beyond that has its
    // handshakes dropped and retried a second later. Listening again only widens the queue.
    ::listen(m_listenSocket, kListenBacklog);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop before the server runs would be lost.
    for (int i = 0; i < 5000 && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return m_server->is_running();
}

void LoopbackHost::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        m_server->stop();
        m_thread.join();
    }
}

void LoopbackHost::noteRequest()
{
    ++m_requests;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_last = std::chrono::steady_clock::now();
}

std::chrono::steady_clock::time_point LoopbackHost::lastActivity() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_last;
}

bool LoopbackHost::pause(int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return !m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping; });
}

}  // namespace server
