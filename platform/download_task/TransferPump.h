#pragma once
// The one libcurl multi handle of the process. Every transfer of the game (server exchanges,
// file downloads, installs) runs on it; the main loop pumps it once per frame, and each transfer
// that ended is handed to its client there, on the main thread, in the order libcurl finished
// them. Nothing blocks: a pump only moves the bytes that are ready.
//
// The pump also holds what every transfer shares: libcurl's one-time global set-up, verified
// TLS (peer and host always checked, TLS 1.2 at least, the system store plus an optional CA
// file) and the clock against which idle time-outs are measured (injectable for tests).

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace platform {

class TransferPump {
public:
    // Hears the end of its transfer. The easy handle has already left the multi handle; the
    // client may clean it up, start another transfer or destroy itself inside the call.
    class Client {
    public:
        virtual ~Client() = default;
        virtual void onTransferDone(CURL* easy, CURLcode result) = 0;
    };

    static TransferPump& shared();

    // Adds a set-up easy handle. `idleTimeoutSeconds` above 0 ends the transfer with
    // CURLE_OPERATION_TIMEDOUT once no byte has arrived for that long on the pump's clock.
    bool add(CURL* easy, Client* client, double idleTimeoutSeconds = 0.0);
    // Takes a handle off without a callback (a cancelled transfer); nothing when it is not on.
    void remove(CURL* easy);
    bool contains(CURL* easy) const { return m_transfers.count(easy) != 0; }

    // Moves the transfers on and calls back those that ended, after handing out what the file
    // writer finished (downloads made durable, player files written). Main thread, once per frame:
    // with a frame source set, calls after the first within one frame do nothing, so every
    // per-frame owner of transfers may pump.
    void pump();
    // The number of the frame being run (the application sets the director's); null: every
    // call pumps (tests and benchmarks that step by hand).
    static void setFrameSource(std::function<std::uint64_t()> source);
    bool hasTransfers() const { return !m_transfers.empty(); }
    std::size_t transferCount() const { return m_transfers.size(); }

    // Seconds on a monotonic clock; a test sets its own (null goes back to the real one).
    static void setClock(std::function<double()> clock);
    static double now();

    // Runs libcurl's global set-up once per process.
    static void ensureCurlInitialised();
    // An extra CA file in PEM form, trusted besides the system store; empty for none.
    static void setCAFile(const std::string& path);
    static const std::string& getCAFile();
    // The trust of `easy` for a CA file (empty: the system store only).
    static CURLcode applyTrust(CURL* easy, const std::string& caFile);
    // The set-up every transfer of the process shares: no signals, peer and host verification,
    // TLS 1.2 at least, the trust of `caFile` (besides the system store), http and https as the
    // only schemes and https as the only scheme a redirect may lead to.
    static CURLcode applyVerifiedTls(CURL* easy, const std::string& caFile);
    // The same with the trust of getCAFile().
    static CURLcode applyVerifiedTls(CURL* easy);

private:
    TransferPump();
    ~TransferPump();
    TransferPump(const TransferPump&) = delete;
    TransferPump& operator=(const TransferPump&) = delete;

    struct Transfer {
        Client* client = nullptr;
        std::uint64_t serial = 0;
        double idleTimeout = 0.0;
        double lastActivity = 0.0;
        curl_off_t lastBytes = 0;
    };

    CURLM* m_multi = nullptr;
    std::unordered_map<CURL*, Transfer> m_transfers;
    std::uint64_t m_nextSerial = 1;
    std::uint64_t m_lastFrame = 0;
    bool m_pumpedAFrame = false;
};

}  // namespace platform
