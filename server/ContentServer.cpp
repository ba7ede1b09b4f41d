#include "server/ContentServer.h"

#include "server/ContentBuilder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace server {

ContentServer::ContentServer(const std::string& root, const TlsFiles& tls) : m_host(tls)
{
    std::error_code ec;
    m_root = std::filesystem::weakly_canonical(root, ec).string();
    m_host.http().Get(".*", [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
}

void ContentServer::queueFault(const ContentFault& fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.push_back(fault);
}

std::vector<std::pair<std::string, int>> ContentServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

bool ContentServer::resolve(const std::string& path, std::string& file) const
{
    static const std::string prefix = "/cdn/";
    if (m_root.empty() || path.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string relative = path.substr(prefix.size());
    if (!isTreeRelativePath(relative)) return false;
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(m_root + "/" + relative, ec);
    if (ec || !std::filesystem::is_regular_file(real, ec)) return false;
    // A link inside the tree must not lead out of it.
    const std::string text = real.string();
    if (text.compare(0, m_root.size() + 1, m_root + "/") != 0) return false;
    file = text;
    return true;
}

void ContentServer::serve(const httplib::Request& req, httplib::Response& res)
{
    m_host.noteRequest();
    // Files are always sent whole with 200: a Range header would otherwise have the library cut
    // the body while the status still says 200.
    const_cast<httplib::Request&>(req).ranges.clear();
    ContentFault fault;
    bool faulted = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_faults.empty()) {
            fault = m_faults.front();
            faulted = true;
            if (fault.kind != ContentFault::Kind::NotFound || --m_faults.front().times <= 0) m_faults.pop_front();
        }
    }
    std::string file;
    if (faulted && fault.kind == ContentFault::Kind::Delay && !m_host.pause(fault.delayMs)) return;
    if ((faulted && fault.kind == ContentFault::Kind::NotFound) || !resolve(req.path, file)) {
        res.status = 404;
    } else {
        std::ifstream in(file, std::ios::binary);
        auto bytes = std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (faulted && fault.kind == ContentFault::Kind::Truncate) {
            const std::size_t keep = std::min(fault.keepBytes, bytes->size());
            res.set_content_provider(bytes->size(), "application/octet-stream",
                                     [bytes, keep](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset < keep) sink.write(bytes->data() + offset, keep - offset);
                                         return offset < keep;
                                     });
        } else {
            res.set_content(*bytes, "application/octet-stream");
        }
        res.status = 200;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.emplace_back(req.path, res.status);
}

}  // namespace server
