#pragma once
// Batches of plain file downloads (banners, marquee pictures) into the writable directory: at
// most a parallel limit of downloads at once, failed ones retried up to a limit, the batch
// finished when nothing is pending or running. The manager steps once per frame on the
// director's scheduler while a run is on, and pumps the process's transfers there; all of it
// runs on the main thread.

#include "Classes/data/FileDownloader.h"

#include "engine/CCObject.h"

#include <cstdint>
#include <deque>
#include <string>

namespace engine {
class CCArray;
}

class FileDownloadManager : public engine::CCObject, public FileDownloadDelegate {
public:
    enum RunState { kRunIdle = 0, kRunRunning = 1, kRunFinished = 2 };

    static FileDownloadManager* create();
    FileDownloadManager();
    ~FileDownloadManager() override;

    // The per-frame step while running.
    void update(float dt) override;
    // Moves the running downloader of the key to the finished list. 0 when none matched; else 1,
    // or the size of the current batch with the report-remaining switch on.
    int onDownloadSucceeded(const FileDownloadInfo& key) override;
    // While running: retries the downloader of the key, or gives it up with the code once its
    // retries are spent. A file already at the destination is kept. Answers as above.
    int onDownloadFailed(const FileDownloadInfo& key, int code, const std::string& message) override;
    virtual int getRetryLimit() const { return m_retryLimit; }
    virtual void setRetryLimit(int limit) { m_retryLimit = limit; }
    virtual int getParallelLimit() const { return m_parallelLimit; }
    virtual void setParallelLimit(int limit) { m_parallelLimit = limit; }
    virtual bool isOverwrite() const { return m_overwrite; }
    virtual void setOverwrite(bool overwrite) { m_overwrite = overwrite; }
    virtual int getStatus() const { return m_status; }
    virtual void setStatus(int status) { m_status = status; }
    // Hook before a batch starts; nothing here.
    virtual void onStartDownloads() {}
    // Hook at the end of a run; here clearAll. Subclasses call it first.
    virtual void onAllDownloadsFinished();

    // Queues a download in the batch being built. False when the path is not inside the
    // writable directory, when overwrite is off and the file exists, or when the same URL and
    // path are already queued.
    bool addDownload(const std::string& url, const std::string& localPath);
    bool isQueued(const std::string& url, const std::string& localPath) const;
    // Runs the first waiting batch; false unless idle with a batch waiting.
    bool startDownloads(float timeoutSeconds);
    bool start(float timeoutSeconds) { return startDownloads(timeoutSeconds); }
    void cancelAll();
    void clearAll();
    bool isAllFinished() const;

    // The run's progress from 0 to 1 (failed downloads count as not finished).
    float getOverallProgress() const;
    // The sum of the running downloads' progress, or its mean when `average`.
    float getRunningProgress(bool average) const;
    int getRunState() const { return m_runState; }
    void setReportRemaining(bool on) { m_reportRemaining = on; }
    bool isReportRemaining() const { return m_reportRemaining; }
    // The start time of the run (server time), its duration once it ended.
    std::int64_t getTimes() const { return m_times; }

    engine::CCArray* getCurrentBatch() const { return m_currentBatch; }
    engine::CCArray* getRunning() const { return m_running; }
    engine::CCArray* getFailed() const { return m_failed; }
    engine::CCArray* getFinished() const { return m_finished; }
    std::size_t getPendingCount() const { return m_pending.size(); }

    // Whether an absolute path lies inside the writable directory.
    static bool isInsideWritableDirectory(const std::string& path);

private:
    void startPending();
    void failDownload(FileDownloader* downloader, int code);
    FileDownloader* findRunning(const FileDownloadInfo& key) const;
    int callbackAnswer() const;

    int m_retryLimit = 3;
    int m_parallelLimit = 5;
    bool m_overwrite = true;
    int m_status = 0;
    engine::CCArray* m_currentBatch = nullptr;
    engine::CCArray* m_batches = nullptr;
    engine::CCArray* m_running = nullptr;
    engine::CCArray* m_failed = nullptr;
    engine::CCArray* m_finished = nullptr;
    std::deque<FileDownloader*> m_pending;
    float m_timeout = 60.0f;
    int m_runState = kRunIdle;
    bool m_reportRemaining = false;
    std::int64_t m_times = 0;
};
