#include "server/ContentServer.h"

#include "server/ContentBuilder.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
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

void ContentServer::serveFile(const std::string& file, std::size_t keepBytes, httplib::Response& res)
{
    // The file is read a chunk at a time as the answer is sent, never held whole.
    auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!*in || ec) {
        res.status = 404;
        return;
    }
    res.status = 200;
    if (size == 0) {
        res.set_content("", "application/octet-stream");
        return;
    }
    const std::size_t keep = std::min<std::uintmax_t>(keepBytes, size);
    res.set_content_provider(size, "application/octet-stream",
                             [in, keep](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 // Past `keep` (a truncating fault) the connection is cut.
                                 if (offset >= keep) return false;
                                 char chunk[64 * 1024];
                                 const std::size_t want = std::min({length, keep - offset, sizeof chunk});
                                 if (!in->seekg(static_cast<std::streamoff>(offset)) ||
                                     !in->read(chunk, static_cast<std::streamsize>(want)))
                                     return false;
                                 return sink.write(chunk, want);
                             });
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
        for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
            if (!it->path.empty() && it->path != req.path) continue;
            fault = *it;
            faulted = true;
            if (fault.kind != ContentFault::Kind::NotFound || --it->times <= 0) m_faults.erase(it);
            break;
        }
    }
    std::string file;
    if (faulted && fault.kind == ContentFault::Kind::Delay && !m_host.pause(fault.delayMs)) return;
    if ((faulted && fault.kind == ContentFault::Kind::NotFound) || !resolve(req.path, file)) {
        res.status = 404;
    } else {
        serveFile(file, faulted && fault.kind == ContentFault::Kind::Truncate ? fault.keepBytes : SIZE_MAX, res);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.emplace_back(req.path, res.status);
}

}  // namespace server
