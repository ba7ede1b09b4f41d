#pragma once
// One file transfer: copies a URL into a local file on the process's transfer pump. The bytes
// go to a temporary file beside the destination, which replaces the destination by an atomic
// rename only when the whole body arrived with status 200; any other end (an error status, a
// transport error, an idle time-out, a body shorter than its declared length, a write
// failure, a stop) deletes the temporary file and leaves the destination as it was. The end
// is reported once, from the pump, on the main thread; a stop reports nothing. A whole body
// is synced and renamed on the file writer's thread, not the main thread: the task reports
// Completed from the first pump after the file is durable and in place (WriteError when the
// sync or the rename failed), and counts as running until then.
//
// Only "http://" and "https://" addresses are fetched (redirects included), and a body is
// never taken past the task's byte limit: a body declared or found larger ends TooLarge.

#include "platform/download_task/TransferPump.h"
#include "platform/file_writer/FileWriter.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace platform {

class DownloadTask : private TransferPump::Client {
public:
    enum class Outcome {
        Completed,
        HttpStatus,      // the server answered with a status other than 200
        TransportError,  // connection, TLS or protocol failure
        TimedOut,        // nothing arrived for the idle time-out
        Truncated,       // the body ended before its declared length
        WriteError,      // the temporary file could not be written or renamed
        TooLarge,        // the body is larger than the task's byte limit
    };
    struct Result {
        Outcome outcome = Outcome::Completed;
        long httpStatus = 0;
        int transportCode = 0;  // libcurl's code for TransportError
        std::string message;    // a short description of a failure
    };
    using FinishHandler = std::function<void(const Result&)>;
    using ProgressHandler = std::function<void(std::uint64_t written, std::uint64_t expected)>;

    // The byte limit of a task that was not given one: far above any file the content server
    // serves, far below what would fill a device.
    static constexpr std::uint64_t kDefaultMaximumBytes = std::uint64_t(512) << 20;

    DownloadTask() = default;
    // Stops a transfer still under way.
    ~DownloadTask() override;
    DownloadTask(const DownloadTask&) = delete;
    DownloadTask& operator=(const DownloadTask&) = delete;

    // Starts a transfer (stopping one under way first). False when it cannot be set up or the
    // address is not http or https; nothing is reported then. `idleTimeoutSeconds` of 0 means
    // no time-out.
    bool start(const std::string& url, const std::string& destination, double idleTimeoutSeconds,
               FinishHandler onFinish, ProgressHandler onProgress = nullptr);
    // Ends a transfer under way without a report and deletes its partial file. A whole body
    // already with the file writer is abandoned when its sync has not started yet.
    void stop();
    bool isRunning() const { return m_easy != nullptr || m_commit != 0; }
    // The largest body the transfers started afterwards take (at least 1).
    void setMaximumBytes(std::uint64_t bytes) { m_maximumBytes = bytes == 0 ? 1 : bytes; }
    std::uint64_t getMaximumBytes() const { return m_maximumBytes; }
    // Whether the address names http or https (any letter case), the only schemes fetched.
    static bool isFetchableUrl(const std::string& url);

    std::uint64_t getBytesWritten() const { return m_written; }
    // The declared length of the body; 0 until known.
    std::uint64_t getBytesExpected() const { return m_expected; }
    const std::string& getUrl() const { return m_url; }
    const std::string& getDestination() const { return m_destination; }
    // The temporary file of the transfer under way (empty when none).
    const std::string& getTemporaryPath() const { return m_tempPath; }

private:
    void onTransferDone(CURL* easy, CURLcode result) override;
    void releaseTransfer(bool deleteTemporary);
    void onFileCommitted(bool ok);
    void report(const Result& result);
    static size_t onBodyChunk(char* data, size_t size, size_t count, void* self);
    static int onTransferInfo(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                              curl_off_t ulnow);

    CURL* m_easy = nullptr;
    std::FILE* m_file = nullptr;
    std::string m_url;
    std::string m_destination;
    std::string m_tempPath;
    std::uint64_t m_written = 0;
    std::uint64_t m_expected = 0;
    std::uint64_t m_maximumBytes = kDefaultMaximumBytes;
    bool m_writeFailed = false;
    bool m_tooLarge = false;
    bool m_statusChecked = false;
    bool m_statusOk = false;
    FileWriter::Ticket m_commit = 0;  // the whole body being made durable
    Result m_committing;              // its report, sent once the file is in place
    FinishHandler m_onFinish;
    ProgressHandler m_onProgress;
};

}  // namespace platform
