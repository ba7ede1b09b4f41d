#include "Classes/data/FileDownloader.h"

#include "platform/download_task/DownloadTask.h"

#include <cstdio>

namespace {

std::string fileDownloaderTrim(const std::string& text)
{
    static const char* const kBlanks = " \f\n\r\t\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

// The platform side of a downloader: its transfer. Copies of a downloader share it.
struct FileDownloader::ConnectionHandler {
    platform::DownloadTask task;
    const FileDownloader* owner = nullptr;  // the downloader that the transfer reports to
};

FileDownloader* FileDownloader::create(const std::string& url, const std::string& localPath)
{
    auto* downloader = new FileDownloader(url, localPath);
    downloader->autorelease();
    return downloader;
}

FileDownloader::FileDownloader(const std::string& url, const std::string& localPath)
    : m_handler(std::make_shared<ConnectionHandler>())
{
    m_info.url = fileDownloaderTrim(url);
    m_info.localPath = fileDownloaderTrim(localPath);
}

FileDownloader::~FileDownloader()
{
    // A transfer reporting to this downloader stops with it (and its partial file goes too).
    if (m_handler && m_handler->owner == this) {
        m_handler->task.stop();
        m_handler->owner = nullptr;
    }
}

engine::CCObject* FileDownloader::copyWithZone(engine::CCZone* /*zone*/)
{
    return clone();
}

FileDownloader* FileDownloader::clone() const
{
    auto* copy = new FileDownloader(m_info.url, m_info.localPath);
    copy->m_info = m_info;
    copy->m_delegate = m_delegate;
    copy->m_handler = m_handler;
    copy->m_state = m_state;
    copy->m_retryCount = m_retryCount;
    copy->m_errorCode = m_errorCode;
    copy->m_timeout = m_timeout;
    return copy;
}

int FileDownloader::start(FileDownloadDelegate* delegate)
{
    if (m_state == kDownloading) {
        reportFailure(kErrorAlreadyStarted);
        return kErrorAlreadyStarted;
    }
    if (m_state == kInvalidated) {
        reportFailure(kErrorInvalidated);
        return kErrorInvalidated;
    }
    m_delegate = delegate;
    m_state = kDownloading;
    m_retryCount = 0;
    if (m_delegate)
        m_delegate->onDownloadStarted(m_info);
    return createTaskAndResume();
}

int FileDownloader::retry()
{
    if (m_state == kInvalidated) {
        reportFailure(kErrorInvalidated);
        return kErrorInvalidated;
    }
    ++m_retryCount;
    m_handler->task.stop();
    // A retried download is under way again, so that a cancel reaches it.
    m_state = kDownloading;
    return createTaskAndResume();
}

int FileDownloader::createTaskAndResume()
{
    if (!m_handler)
        return kErrorInvalidated;
    m_info.expected = m_info.written = 0;
    m_handler->owner = this;
    const bool started = m_handler->task.start(
        m_info.url, m_info.localPath, m_timeout,
        [this](const platform::DownloadTask::Result& result) {
            m_info.written = m_handler->task.getBytesWritten();
            m_info.expected = m_handler->task.getBytesExpected();
            onTransferFinished(static_cast<int>(result.outcome), result.httpStatus);
        },
        [this](std::uint64_t written, std::uint64_t expected) {
            m_info.written = written;
            m_info.expected = expected;
        });
    if (!started) {
        // Nothing can be written there: the transfer is given up, the manager fails it.
        m_state = kInvalidated;
        return kErrorUnwritable;
    }
    return 0;
}

int FileDownloader::cancel()
{
    if (m_state == kDownloading) {
        m_handler->task.stop();
        if (m_delegate)
            m_delegate->onDownloadCancelled(m_info);
        if (m_state == kInvalidated)
            reportFailure(kErrorInvalidated);
        else
            m_state = kCancelled;
        return 0;
    }
    if (m_state == kInvalidated) {
        reportFailure(kErrorInvalidated);
        return kErrorInvalidated;
    }
    return 0;
}

void FileDownloader::reportFailure(int code)
{
    m_errorCode = code;
    if (m_delegate)
        m_delegate->onDownloadFailed(m_info, code, errorText(m_info, code));
}

void FileDownloader::onTransferFinished(int outcome, long httpStatus)
{
    using Outcome = platform::DownloadTask::Outcome;
    // The delegate may drop its last reference to this downloader.
    retain();
    m_state = kIdle;
    switch (static_cast<Outcome>(outcome)) {
    case Outcome::Completed:
        if (m_delegate && !m_delegate->validateDownloadedFile(m_info.localPath)) {
            std::remove(m_info.localPath.c_str());
            reportFailure(kErrorCorrupted);
        } else if (m_delegate) {
            m_delegate->onDownloadSucceeded(m_info);
        }
        break;
    case Outcome::HttpStatus:
        m_errorCode = static_cast<int>(httpStatus);
        if (m_delegate)
            m_delegate->onDownloadFailed(m_info, m_errorCode, "HTTP Status Code: " + std::to_string(httpStatus));
        break;
    case Outcome::TimedOut:
        reportFailure(kErrorTimeout);
        break;
    case Outcome::Truncated:
        reportFailure(kErrorUnreadable);
        break;
    case Outcome::TooLarge:
        reportFailure(kErrorCorrupted);
        break;
    case Outcome::WriteError:
        reportFailure(kErrorUnwritable);
        break;
    case Outcome::TransportError:
        reportFailure(kErrorConnection);
        break;
    }
    release();
}

std::string FileDownloader::errorText(const FileDownloadInfo& key, int code)
{
    switch (code) {
    case kErrorNone:
        return "NONE";
    case kErrorInvalidated:
        return "The installer was already invalidated";
    case kErrorUnreadable:
        return "Unable to read the download file. URL: " + key.url;
    case kErrorUnwritable:
        return "Unable to write the download file. File Path: " + key.localPath;
    case kErrorCorrupted:
        return "The downloaded file is corrupted and will be removed. File Path: " + key.localPath;
    case kErrorConnection:
        return "Connection error has occured while downloading from " + key.url;
    case kErrorTimeout:
        return "Connection Timeout. URL: " + key.url;
    case kErrorAlreadyStarted:
        return "The download was already started Please cancel or wait for the current download to finish "
               "before starting again: " +
               key.url;
    default:
        return std::string();
    }
}

float FileDownloader::getProgress() const
{
    if (m_info.expected == 0)
        return 0.0f;
    if (m_info.written == m_info.expected)
        return 1.0f;
    return static_cast<float>(static_cast<double>(m_info.written) / static_cast<double>(m_info.expected));
}
