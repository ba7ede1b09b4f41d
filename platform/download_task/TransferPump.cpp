#include "platform/download_task/TransferPump.h"

#include "platform/file_writer/FileWriter.h"

#include <chrono>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::function<double()>& transferPumpClock()
{
    static std::function<double()> s_clock;
    return s_clock;
}

std::function<std::uint64_t()>& transferPumpFrameSource()
{
    static std::function<std::uint64_t()> s_source;
    return s_source;
}

std::string& transferPumpCAFile()
{
    static std::string s_caFile;
    return s_caFile;
}

}  // namespace

TransferPump& TransferPump::shared()
{
    static TransferPump s_pump;
    return s_pump;
}

TransferPump::TransferPump()
{
    ensureCurlInitialised();
    m_multi = curl_multi_init();
}

TransferPump::~TransferPump()
{
    // Transfers still on belong to their clients, which clean their handles up.
    for (auto& entry : m_transfers)
        curl_multi_remove_handle(m_multi, entry.first);
    if (m_multi)
        curl_multi_cleanup(m_multi);
}

bool TransferPump::add(CURL* easy, Client* client, double idleTimeoutSeconds)
{
    if (!m_multi || !easy || !client || m_transfers.count(easy))
        return false;
    if (curl_multi_add_handle(m_multi, easy) != CURLM_OK)
        return false;
    Transfer transfer;
    transfer.client = client;
    transfer.serial = m_nextSerial++;
    transfer.idleTimeout = idleTimeoutSeconds;
    transfer.lastActivity = now();
    m_transfers.emplace(easy, transfer);
    return true;
}

void TransferPump::remove(CURL* easy)
{
    auto it = m_transfers.find(easy);
    if (it == m_transfers.end())
        return;
    curl_multi_remove_handle(m_multi, easy);
    m_transfers.erase(it);
}

void TransferPump::setFrameSource(std::function<std::uint64_t()> source)
{
    transferPumpFrameSource() = std::move(source);
    shared().m_pumpedAFrame = false;
}

void TransferPump::pump()
{
    FileWriter& writer = FileWriter::shared();
    if (!m_multi || (m_transfers.empty() && !writer.hasWork()))
        return;
    if (transferPumpFrameSource()) {
        const std::uint64_t frame = transferPumpFrameSource()();
        if (m_pumpedAFrame && frame == m_lastFrame)
            return;
        m_lastFrame = frame;
        m_pumpedAFrame = true;
    }
    // Downloads whose files became durable since the last pump report first: they ended before
    // anything that ends in this one.
    writer.deliver();
    if (m_transfers.empty())
        return;
    int stillRunning = 0;
    curl_multi_perform(m_multi, &stillRunning);

    struct Ended {
        CURL* easy;
        std::uint64_t serial;
        CURLcode result;
    };
    std::vector<Ended> ended;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        auto it = m_transfers.find(message->easy_handle);
        if (it != m_transfers.end())
            ended.push_back({message->easy_handle, it->second.serial, message->data.result});
    }
    // Transfers that have been silent for longer than their idle time-out end here.
    bool anyIdleTimeout = false;
    for (const auto& entry : m_transfers)
        anyIdleTimeout = anyIdleTimeout || entry.second.idleTimeout > 0.0;
    if (anyIdleTimeout) {
        const double current = now();
        for (auto& entry : m_transfers) {
            Transfer& transfer = entry.second;
            if (transfer.idleTimeout <= 0.0)
                continue;
            curl_off_t bytes = 0;
            curl_easy_getinfo(entry.first, CURLINFO_SIZE_DOWNLOAD_T, &bytes);
            if (bytes != transfer.lastBytes) {
                transfer.lastBytes = bytes;
                transfer.lastActivity = current;
            } else if (current - transfer.lastActivity >= transfer.idleTimeout) {
                bool alreadyEnded = false;
                for (const Ended& e : ended)
                    alreadyEnded = alreadyEnded || e.easy == entry.first;
                if (!alreadyEnded)
                    ended.push_back({entry.first, transfer.serial, CURLE_OPERATION_TIMEDOUT});
            }
        }
    }
    // Every ended handle leaves the multi handle before any client hears of it, so that a
    // callback may start, stop or destroy transfers freely.
    for (const Ended& e : ended)
        curl_multi_remove_handle(m_multi, e.easy);
    for (const Ended& e : ended) {
        auto it = m_transfers.find(e.easy);
        // Gone (stopped by an earlier callback) or a new transfer on a reused handle address.
        if (it == m_transfers.end() || it->second.serial != e.serial)
            continue;
        Client* client = it->second.client;
        m_transfers.erase(it);
        client->onTransferDone(e.easy, e.result);
    }
}

void TransferPump::setClock(std::function<double()> clock)
{
    transferPumpClock() = std::move(clock);
}

double TransferPump::now()
{
    if (transferPumpClock())
        return transferPumpClock()();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void TransferPump::ensureCurlInitialised()
{
    static const CURLcode s_initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)s_initialised;
}

void TransferPump::setCAFile(const std::string& path)
{
    transferPumpCAFile() = path;
}

const std::string& TransferPump::getCAFile()
{
    return transferPumpCAFile();
}

CURLcode TransferPump::applyTrust(CURL* easy, const std::string& caFile)
{
    if (caFile.empty())
        return CURLE_OK;
    // The CA file replaces libcurl's default bundle file; the system's certificate folder
    // (libcurl's default CA path) stays in force, so the system store is still trusted.
    return curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
}

CURLcode TransferPump::applyVerifiedTls(CURL* easy, const std::string& caFile)
{
    CURLcode code = curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (code == CURLE_OK)
        code = curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    if (code == CURLE_OK)
        code = curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (code == CURLE_OK)
        code = curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    // A URL from outside (a master file, a server answer) must not reach files, mail or other
    // schemes libcurl knows; a redirect may not even step down to plain http.
    if (code == CURLE_OK)
        code = curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    if (code == CURLE_OK)
        code = curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    if (code == CURLE_OK)
        code = applyTrust(easy, caFile);
    return code;
}

CURLcode TransferPump::applyVerifiedTls(CURL* easy)
{
    return applyVerifiedTls(easy, getCAFile());
}

}  // namespace platform
