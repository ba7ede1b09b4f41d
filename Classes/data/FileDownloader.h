#pragma once
// One plain HTTP(S) file download (banners, marquee pictures): a URL copied into a local file
// on the process's transfer pump, with the outcome reported to a delegate on the main thread.
// Codes and texts of a failed download:
//   600 the downloader was invalidated (or given up by its manager)
//   601 the downloaded data cannot be read (the body ended before its declared length)
//   602 the file cannot be written
//   603 the written file was rejected by the delegate (and removed)
//   604 connection error          605 connection time-out
//   606 started while already downloading
// An HTTP status other than 200 is reported with the status as its code.

#include "engine/CCObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class DownloadTask;
}

// The key of a download in every callback: URL and local path, with the byte counts of the
// last progress report.
struct FileDownloadInfo {
    std::string url;
    std::string localPath;
    std::uint64_t expected = 0;
    std::uint64_t written = 0;
};

// What a downloader tells its owner. The two result callbacks answer a number (the manager's:
// 0 when the key was not one of its running downloads).
class FileDownloadDelegate {
public:
    virtual ~FileDownloadDelegate() = default;
    virtual int onDownloadSucceeded(const FileDownloadInfo& key) = 0;
    virtual int onDownloadFailed(const FileDownloadInfo& key, int code, const std::string& message) = 0;
    virtual void onDownloadStarted(const FileDownloadInfo& key) { (void)key; }
    virtual void onDownloadCancelled(const FileDownloadInfo& key) { (void)key; }
    // Whether the written file is acceptable; a refused file is removed and reported as 603.
    virtual bool validateDownloadedFile(const std::string& localPath)
    {
        (void)localPath;
        return true;
    }
};

class FileDownloader : public engine::CCObject {
public:
    enum State { kIdle = 0, kDownloading = 1, kCancelled = 2, kInvalidated = 3 };
    enum ErrorCode {
        kErrorNone = 0,
        kErrorInvalidated = 600,
        kErrorUnreadable = 601,
        kErrorUnwritable = 602,
        kErrorCorrupted = 603,
        kErrorConnection = 604,
        kErrorTimeout = 605,
        kErrorAlreadyStarted = 606,
    };

    // An autoreleased downloader; URL and path are trimmed of " \f\n\r\t\v" at both ends.
    static FileDownloader* create(const std::string& url, const std::string& localPath);
    FileDownloader(const std::string& url, const std::string& localPath);
    ~FileDownloader() override;

    virtual int getErrorCode() const { return m_errorCode; }
    virtual void setErrorCode(int code) { m_errorCode = code; }
    virtual float getTimeout() const { return m_timeout; }
    virtual void setTimeout(float seconds) { m_timeout = seconds; }

    // A new downloader with the same key, counts, delegate, state, retry count, error code and
    // time-out, sharing this one's transfer.
    engine::CCObject* copyWithZone(engine::CCZone* zone) override;
    FileDownloader* clone() const;

    // Starts the transfer: 606 when already downloading, 600 when invalidated (both reported
    // to the delegate); else the code of createTaskAndResume.
    int start(FileDownloadDelegate* delegate);
    // A new transfer of the same file: 600 (reported) when invalidated.
    int retry();
    // 600 (not reported) without a transfer object; 602 when the local file cannot be opened
    // (the downloader is then invalidated); else 0.
    int createTaskAndResume();
    // Stops a transfer under way (its partial file is deleted): state 2; 600 when invalidated.
    int cancel();
    // Stores the code and tells the delegate with errorText.
    void reportFailure(int code);
    // The platform gave the transfer up underneath: the manager fails it at its next frame.
    void invalidate() { m_state = kInvalidated; }

    static std::string errorText(const FileDownloadInfo& key, int code);
    // 0 while the expected size is unknown, else written / expected.
    float getProgress() const;
    bool matches(const std::string& url, const std::string& localPath) const
    {
        return m_info.url == url && m_info.localPath == localPath;
    }

    const FileDownloadInfo& getInfo() const { return m_info; }
    int getState() const { return m_state; }
    int getRetryCount() const { return m_retryCount; }
    FileDownloadDelegate* getDelegate() const { return m_delegate; }

private:
    struct ConnectionHandler;
    void onTransferFinished(int outcome, long httpStatus);

    FileDownloadInfo m_info;
    FileDownloadDelegate* m_delegate = nullptr;
    std::shared_ptr<ConnectionHandler> m_handler;
    int m_state = kIdle;
    int m_retryCount = 0;
    int m_errorCode = 0;
    float m_timeout = 60.0f;
};
