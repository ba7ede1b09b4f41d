#include "platform/download_task/DownloadTask.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <unistd.h>

namespace platform {

DownloadTask::~DownloadTask()
{
    stop();
}

bool DownloadTask::start(const std::string& url, const std::string& destination, double idleTimeoutSeconds,
                         FinishHandler onFinish, ProgressHandler onProgress)
{
    stop();
    m_url = url;
    m_destination = destination;
    m_written = m_expected = 0;
    m_writeFailed = m_tooLarge = m_statusChecked = m_statusOk = false;
    if (destination.empty() || !isFetchableUrl(url))
        return false;

    // The temporary file sits beside the destination, so the final rename stays on one file system.
    std::string pattern = destination + ".part.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    m_tempPath = name.data();
    m_file = ::fdopen(fd, "wb");
    if (!m_file) {
        ::close(fd);
        releaseTransfer(true);
        return false;
    }

    TransferPump& pump = TransferPump::shared();
    m_easy = curl_easy_init();
    bool ok = m_easy && curl_easy_setopt(m_easy, CURLOPT_URL, url.c_str()) == CURLE_OK &&
              curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(m_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_maximumBytes)) ==
                  CURLE_OK &&
              TransferPump::applyVerifiedTls(m_easy) == CURLE_OK &&
              curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &DownloadTask::onBodyChunk) == CURLE_OK &&
              curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this) == CURLE_OK &&
              curl_easy_setopt(m_easy, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
              curl_easy_setopt(m_easy, CURLOPT_XFERINFOFUNCTION, &DownloadTask::onTransferInfo) == CURLE_OK &&
              curl_easy_setopt(m_easy, CURLOPT_XFERINFODATA, this) == CURLE_OK &&
              pump.add(m_easy, this, idleTimeoutSeconds);
    if (!ok) {
        releaseTransfer(true);
        return false;
    }
    m_onFinish = std::move(onFinish);
    m_onProgress = std::move(onProgress);
    return true;
}

bool DownloadTask::isFetchableUrl(const std::string& url)
{
    auto startsWith = [&url](const char* scheme) {
        const std::size_t n = std::strlen(scheme);
        if (url.size() <= n)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i])
                return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

void DownloadTask::stop()
{
    releaseTransfer(true);
}

void DownloadTask::releaseTransfer(bool deleteTemporary)
{
    if (m_commit != 0) {
        FileWriter::shared().forget(m_commit);
        m_commit = 0;
    }
    if (m_easy) {
        TransferPump::shared().remove(m_easy);
        curl_easy_cleanup(m_easy);
        m_easy = nullptr;
    }
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (deleteTemporary && !m_tempPath.empty())
        std::remove(m_tempPath.c_str());
    m_tempPath.clear();
}

size_t DownloadTask::onBodyChunk(char* data, size_t size, size_t count, void* self)
{
    auto* task = static_cast<DownloadTask*>(self);
    const size_t bytes = size * count;
    if (!task->m_statusChecked) {
        long status = 0;
        curl_easy_getinfo(task->m_easy, CURLINFO_RESPONSE_CODE, &status);
        task->m_statusChecked = true;
        task->m_statusOk = status == 200;
    }
    // The body of an error answer never reaches the file.
    if (!task->m_statusOk)
        return bytes;
    // A body without a declared length is held to the limit as it arrives.
    if (bytes > task->m_maximumBytes - task->m_written) {
        task->m_tooLarge = true;
        return 0;
    }
    if (std::fwrite(data, 1, bytes, task->m_file) != bytes) {
        task->m_writeFailed = true;
        return 0;
    }
    task->m_written += bytes;
    return bytes;
}

int DownloadTask::onTransferInfo(void* self, curl_off_t dltotal, curl_off_t /*dlnow*/, curl_off_t /*ultotal*/,
                                 curl_off_t /*ulnow*/)
{
    auto* task = static_cast<DownloadTask*>(self);
    if (task->m_statusOk && dltotal > 0 && static_cast<std::uint64_t>(dltotal) != task->m_expected) {
        task->m_expected = static_cast<std::uint64_t>(dltotal);
        if (task->m_onProgress)
            task->m_onProgress(task->m_written, task->m_expected);
    } else if (task->m_statusOk && task->m_onProgress) {
        task->m_onProgress(task->m_written, task->m_expected);
    }
    return 0;
}

void DownloadTask::onTransferDone(CURL* easy, CURLcode code)
{
    Result result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    curl_off_t declared = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);

    if (code == CURLE_OK && result.httpStatus != 200) {
        result.outcome = Outcome::HttpStatus;
        result.message = "HTTP status " + std::to_string(result.httpStatus);
    } else if (m_tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.outcome = Outcome::TooLarge;
        result.message = "the file is larger than the transfer takes";
    } else if (m_writeFailed || code == CURLE_WRITE_ERROR) {
        result.outcome = Outcome::WriteError;
        result.message = "the file could not be written";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.outcome = Outcome::TimedOut;
        result.message = "the transfer timed out";
    } else if (code == CURLE_PARTIAL_FILE ||
               (code == CURLE_OK && declared >= 0 && static_cast<std::uint64_t>(declared) != m_written)) {
        result.outcome = Outcome::Truncated;
        result.message = "the transfer ended before the whole file arrived";
    } else if (code != CURLE_OK) {
        result.outcome = Outcome::TransportError;
        result.transportCode = static_cast<int>(code);
        result.message = curl_easy_strerror(code);
    }

    curl_easy_cleanup(m_easy);
    m_easy = nullptr;
    if (result.outcome == Outcome::Completed) {
        if (m_expected == 0)
            m_expected = m_written;
        // The file writer owns the file from here: it syncs, closes and renames it off the
        // main thread, and the report waits for it.
        m_committing = result;
        m_commit = FileWriter::shared().commit(m_file, m_tempPath, m_destination,
                                               [this](bool ok) { onFileCommitted(ok); });
        m_file = nullptr;
        m_tempPath.clear();
        return;
    }
    releaseTransfer(true);
    report(result);
}

void DownloadTask::onFileCommitted(bool ok)
{
    m_commit = 0;
    Result result = std::move(m_committing);
    m_committing = Result();
    if (!ok) {
        result.outcome = Outcome::WriteError;
        result.message = "the file could not be written";
    }
    report(result);
}

void DownloadTask::report(const Result& result)
{
    // The handler may start this task again or destroy its owner: nothing of this object is
    // touched after it.
    FinishHandler onFinish = std::move(m_onFinish);
    m_onFinish = nullptr;
    m_onProgress = nullptr;
    if (onFinish)
        onFinish(result);
}

}  // namespace platform
