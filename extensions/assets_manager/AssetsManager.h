#pragma once

// Keeps a downloadable resource package up to date: the version named by a version file is
// compared with the one recorded in the user defaults; a new package (a zip) is downloaded on
// a worker thread, extracted into the storage folder and recorded, and the storage folder is
// put first in the file search paths. Progress, errors and success reach the delegate on the
// main thread, one message per frame, through a message pump on the director's scheduler.
//
// The package format carries no signature or digest: whoever serves the version file and the
// package decides what lands in the storage folder (entries' CRCs are checked, names are kept
// inside the folder). Transfers keep TLS verification on and trust what CCNetworkSettings says.

#include "engine/CCObject.h"

#include <curl/curl.h>

#include <atomic>
#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <thread>

namespace engine {
class CCScheduler;
}

namespace engine::extension {

class AssetsManagerDelegate;

class AssetsManager {
public:
    enum ErrorCode {
        kErrorCreateFile = 0,    ///< the package file cannot be created
        kErrorNetwork = 1,       ///< a transfer failed
        kErrorNoNewVersion = 2,  ///< the recorded version equals the fetched one
        kErrorUncompress = 3,    ///< extraction failed
    };

    enum MessageKind {
        kMessageUpdateSucceed = 0,
        kMessageRecordDownloadedVersion = 1,
        kMessageProgress = 2,
        kMessageError = 3,
    };

    /// A message of the worker (or of checkUpdate) for the main thread; `value` is the percent
    /// of a progress message and the error code of an error message.
    struct Message {
        int what = 0;
        AssetsManager* manager = nullptr;
        int value = 0;
    };

    /// The message pump: a list of messages filled from any thread and drained on the main
    /// thread, one message per frame.
    class Helper : public CCObject {
    public:
        /// Schedules the per-frame update on the director's scheduler.
        Helper();
        ~Helper() override;

        void sendMessage(const Message& message);
        void update(float dt) override;
        /// Unschedules the pump (the scheduler holds a reference to it) and drops the messages
        /// not delivered yet; the manager calls it before it goes.
        void detach();

    private:
        void handleUpdateSucceed(AssetsManager* manager);

        std::list<Message> m_messages;
        std::mutex m_mutex;
        CCScheduler* m_scheduler = nullptr;  // retained: the one the update is scheduled on
    };

    static constexpr const char* kKeyOfVersion = "current-version-code";
    static constexpr const char* kKeyOfDownloadedVersion = "downloaded-version-code";
    static constexpr const char* kTempPackageFileName = "engine-update-temp-package.zip";

    AssetsManager(const char* packageUrl = nullptr, const char* versionFileUrl = nullptr,
                  const char* storagePath = nullptr);
    /// Waits for a running cycle (a transfer under way is cut short) and stops the pump.
    virtual ~AssetsManager();
    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;

    /// Fetches the version file on the calling thread. True when it names a new version; the
    /// transfer handle then stays open for the download.
    virtual bool checkUpdate();
    /// Starts a check-and-install cycle unless one runs; returns at once.
    virtual void update();

    /// The installed version ("current-version-code"), empty when none.
    std::string getVersion();
    /// Forgets the installed version.
    void deleteVersion();

    const char* getPackageUrl() const { return m_packageUrl.c_str(); }
    void setPackageUrl(const char* url) { m_packageUrl = url != nullptr ? url : ""; }
    const char* getVersionFileUrl() const { return m_versionFileUrl.c_str(); }
    void setVersionFileUrl(const char* url) { m_versionFileUrl = url != nullptr ? url : ""; }
    const char* getStoragePath() const { return m_storagePath.c_str(); }
    /// A path that is not empty is made to end with "/".
    void setStoragePath(const char* path);
    unsigned int getConnectionTimeout() const { return m_connectionTimeout; }
    /// The connect time-out of the version check in seconds; 0 keeps libcurl's default.
    void setConnectionTimeout(unsigned int seconds) { m_connectionTimeout = seconds; }
    /// The most bytes a package download may bring; a larger one fails as a network error.
    /// Taken when a cycle starts.
    void setMaxPackageSize(std::size_t bytes) { m_maxPackageSize = bytes; }
    std::size_t getMaxPackageSize() const { return m_maxPackageSize; }
    AssetsManagerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(AssetsManagerDelegate* delegate) { m_delegate = delegate; }

protected:
    // What a cycle's worker works on, copied when the cycle starts.
    struct Cycle {
        CURL* curl = nullptr;
        std::string version;
        std::string downloadedVersion;
        std::string packageUrl;
        std::string storagePath;
        std::size_t maxPackageSize = 0;
    };

    bool downLoad(Cycle& cycle);
    bool uncompress(const Cycle& cycle);
    void setSearchPath();
    void sendErrorMessage(ErrorCode code);

private:
    void workerMain(Cycle cycle);
    static int progressReporter(void* manager, curl_off_t totalToDownload, curl_off_t nowDownloaded,
                                curl_off_t totalToUpload, curl_off_t nowUploaded);

    std::string m_storagePath;
    std::string m_version;
    std::string m_packageUrl;
    std::string m_versionFileUrl;
    std::string m_downloadedVersion;
    CURL* m_curl = nullptr;
    Helper* m_schedule = nullptr;
    unsigned int m_connectionTimeout = 0;
    std::size_t m_maxPackageSize = std::size_t(1) << 30;
    AssetsManagerDelegate* m_delegate = nullptr;

    std::thread m_worker;
    std::atomic<bool> m_running{false};   // a cycle's worker runs
    std::atomic<bool> m_stopping{false};  // the destructor waits: transfers give up
    int m_lastPercent = -1;               // worker only
};

/// Receives the notifications of an AssetsManager on the main thread.
class AssetsManagerDelegate {
public:
    virtual void onError(AssetsManager::ErrorCode errorCode) { (void)errorCode; }
    virtual void onProgress(int percent) { (void)percent; }
    virtual void onSuccess() {}
    virtual ~AssetsManagerDelegate() = default;
};

}  // namespace engine::extension
