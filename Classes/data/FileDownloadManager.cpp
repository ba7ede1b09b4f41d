#include "Classes/data/FileDownloadManager.h"

#include "Classes/data/WritableFiles.h"
#include "Classes/net/ServerTimeInfo.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"
#include "platform/download_task/TransferPump.h"

#include <filesystem>
#include <system_error>
#include <vector>

using engine::CCArray;

FileDownloadManager* FileDownloadManager::create()
{
    auto* manager = new FileDownloadManager();
    manager->autorelease();
    return manager;
}

FileDownloadManager::FileDownloadManager()
{
    m_batches = new CCArray();
    m_batches->init();
    m_running = new CCArray();
    m_running->init();
    m_failed = new CCArray();
    m_failed->init();
    m_finished = new CCArray();
    m_finished->init();
}

FileDownloadManager::~FileDownloadManager()
{
    if (m_currentBatch)
        m_currentBatch->release();
    m_batches->release();
    m_running->release();
    m_failed->release();
    m_finished->release();
}

bool FileDownloadManager::isInsideWritableDirectory(const std::string& path)
{
    const std::string root = getWritableDirectory();
    if (root.size() <= 1 || path.compare(0, root.size(), root) != 0)
        return false;
    return isSafeWritableRelativePath(path.substr(root.size()));
}

bool FileDownloadManager::addDownload(const std::string& url, const std::string& localPath)
{
    FileDownloader* downloader = FileDownloader::create(url, localPath);
    const FileDownloadInfo& info = downloader->getInfo();
    if (!isInsideWritableDirectory(info.localPath))
        return false;
    std::error_code ec;
    if (!m_overwrite && std::filesystem::exists(info.localPath, ec))
        return false;
    if (isQueued(info.url, info.localPath))
        return false;
    if (m_batches->count() == 0) {
        CCArray* batch = CCArray::create();
        m_batches->addObject(batch);
    }
    static_cast<CCArray*>(m_batches->objectAtIndex(0))->addObject(downloader);
    return true;
}

bool FileDownloadManager::isQueued(const std::string& url, const std::string& localPath) const
{
    for (unsigned int b = 0; b < m_batches->count(); ++b) {
        auto* batch = static_cast<CCArray*>(m_batches->objectAtIndex(b));
        for (unsigned int i = 0; i < batch->count(); ++i)
            if (static_cast<FileDownloader*>(batch->objectAtIndex(i))->matches(url, localPath))
                return true;
    }
    return false;
}

bool FileDownloadManager::startDownloads(float timeoutSeconds)
{
    if (m_runState != kRunIdle || m_batches->count() == 0)
        return false;
    auto* batch = static_cast<CCArray*>(m_batches->objectAtIndex(0));
    batch->retain();
    m_batches->removeObjectAtIndex(0);
    if (m_currentBatch)
        m_currentBatch->release();
    m_currentBatch = batch;
    m_timeout = timeoutSeconds;
    m_runState = kRunRunning;
    m_times = getServerTime();
    for (unsigned int i = 0; i < batch->count(); ++i)
        m_pending.push_back(static_cast<FileDownloader*>(batch->objectAtIndex(i)));
    onStartDownloads();
    startPending();
    engine::CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(FileDownloadManager::update), this, 0.0f, false);
    return true;
}

void FileDownloadManager::startPending()
{
    while (static_cast<int>(m_running->count()) < m_parallelLimit && !m_pending.empty()) {
        FileDownloader* downloader = m_pending.front();
        m_pending.pop_front();
        downloader->setTimeout(m_timeout);
        m_running->addObject(downloader);
        downloader->start(this);
    }
}

void FileDownloadManager::update(float /*dt*/)
{
    if (m_runState != kRunRunning)
        return;
    // The transfers move on and report here, on the main thread.
    platform::TransferPump::shared().pump();
    if (m_runState != kRunRunning)
        return;
    if (isAllFinished()) {
        m_times = getServerTime() - m_times;
        m_runState = kRunFinished;
        // Subclasses may release their last reference to this manager's state here.
        retain();
        onAllDownloadsFinished();
        if (m_currentBatch) {
            m_currentBatch->release();
            m_currentBatch = nullptr;
        }
        if (m_batches->count() == 0 || !startDownloads(60.0f))
            engine::CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
                schedule_selector(FileDownloadManager::update), this);
        release();
        return;
    }
    std::vector<FileDownloader*> invalidated;
    for (unsigned int i = 0; i < m_running->count(); ++i) {
        auto* downloader = static_cast<FileDownloader*>(m_running->objectAtIndex(i));
        if (downloader->getState() == FileDownloader::kInvalidated)
            invalidated.push_back(downloader);
    }
    for (FileDownloader* downloader : invalidated)
        failDownload(downloader, FileDownloader::kErrorInvalidated);
    if (static_cast<int>(m_running->count()) < m_parallelLimit)
        startPending();
}

FileDownloader* FileDownloadManager::findRunning(const FileDownloadInfo& key) const
{
    for (unsigned int i = 0; i < m_running->count(); ++i) {
        auto* downloader = static_cast<FileDownloader*>(m_running->objectAtIndex(i));
        if (downloader->matches(key.url, key.localPath))
            return downloader;
    }
    return nullptr;
}

int FileDownloadManager::callbackAnswer() const
{
    if (m_reportRemaining)
        return m_currentBatch ? static_cast<int>(m_currentBatch->count()) : 0;
    return 1;
}

int FileDownloadManager::onDownloadSucceeded(const FileDownloadInfo& key)
{
    FileDownloader* downloader = findRunning(key);
    if (!downloader)
        return 0;
    m_finished->addObject(downloader);
    m_running->removeObject(downloader);
    return callbackAnswer();
}

int FileDownloadManager::onDownloadFailed(const FileDownloadInfo& key, int code, const std::string& /*message*/)
{
    if (m_runState != kRunRunning)
        return 0;
    FileDownloader* downloader = findRunning(key);
    if (!downloader)
        return 0;
    // Nothing partial is left at the destination: a transfer writes beside it and renames only
    // when complete, and a rejected file is removed by its downloader. What sits there now is the
    // copy an overwriting refresh meant to replace, and a failed refresh must not lose it.
    if (downloader->getRetryCount() >= m_retryLimit || downloader->retry() != 0)
        failDownload(downloader, code);
    return callbackAnswer();
}

void FileDownloadManager::failDownload(FileDownloader* downloader, int code)
{
    downloader->setErrorCode(code);
    downloader->invalidate();
    m_failed->addObject(downloader);
    m_running->removeObject(downloader);
}

void FileDownloadManager::cancelAll()
{
    m_runState = kRunFinished;
    m_status = 2;
    for (unsigned int i = 0; i < m_running->count(); ++i)
        static_cast<FileDownloader*>(m_running->objectAtIndex(i))->cancel();
    engine::CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(FileDownloadManager::update), this);
}

void FileDownloadManager::clearAll()
{
    m_pending.clear();
    if (m_currentBatch) {
        m_currentBatch->release();
        m_currentBatch = nullptr;
    }
    m_batches->removeAllObjects();
    m_running->removeAllObjects();
    m_failed->removeAllObjects();
    m_finished->removeAllObjects();
    m_runState = kRunIdle;
}

void FileDownloadManager::onAllDownloadsFinished()
{
    clearAll();
}

bool FileDownloadManager::isAllFinished() const
{
    return m_pending.empty() && m_running->count() == 0;
}

float FileDownloadManager::getOverallProgress() const
{
    if (!m_currentBatch || m_finished->count() >= m_currentBatch->count())
        return 1.0f;
    return (static_cast<float>(m_finished->count()) + getRunningProgress(false)) /
           static_cast<float>(m_currentBatch->count());
}

float FileDownloadManager::getRunningProgress(bool average) const
{
    float sum = 0.0f;
    for (unsigned int i = 0; i < m_running->count(); ++i)
        sum += static_cast<FileDownloader*>(m_running->objectAtIndex(i))->getProgress();
    if (!average)
        return sum;
    return m_running->count() == 0 ? 0.0f : sum / static_cast<float>(m_running->count());
}
