#pragma once
// The local content server: serves the files of a content tree under "/cdn/" (the client's
// content path is "127.0.0.1:<port>/cdn"), over HTTPS or, when asked, plain HTTP, each with
// its Content-Length. A request path that does not stay inside the tree (empty, ".", ".."
// segments, or a link that resolves outside the root) is answered 404 and nothing is read.
// Faults are queued for the next requests: 404 a number of times, a transfer cut after some
// bytes, a delay; a fault may be kept for the requests of one path.

#include "server/LoopbackHost.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace server {

struct ContentFault {
    enum class Kind {
        NotFound,  // 404 for the next `times` requests
        Truncate,  // declares the whole length, sends `keepBytes` and closes
        Delay,     // waits `delayMs`, then serves
    };
    Kind kind = Kind::NotFound;
    int times = 1;
    std::size_t keepBytes = 0;
    int delayMs = 0;
    // The request path ("/cdn/...") the fault waits for; empty: the next request of any path.
    // Requests of other paths pass it by.
    std::string path = {};
};

class ContentServer {
public:
    ContentServer(const std::string& root, const TlsFiles& tls);
    // Stops serving first: a request still in progress uses the members declared after the host.
    ~ContentServer() { stop(); }
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    void queueFault(const ContentFault& fault);
    bool start(int port = 0) { return m_host.start(port); }
    void stop() { m_host.stop(); }
    int port() const { return m_host.port(); }
    LoopbackHost& host() { return m_host; }
    // The paths asked for, in order, with the status given.
    std::vector<std::pair<std::string, int>> requests() const;

private:
    void serve(const httplib::Request& req, httplib::Response& res);
    bool resolve(const std::string& path, std::string& file) const;
    // Answers with the file's bytes (the first `keepBytes` of them, then a cut connection).
    static void serveFile(const std::string& file, std::size_t keepBytes, httplib::Response& res);

    LoopbackHost m_host;
    std::string m_root;
    mutable std::mutex m_mutex;
    std::deque<ContentFault> m_faults;
    std::vector<std::pair<std::string, int>> m_requests;
};

}  // namespace server
