#pragma once
// Stand-in for the middleware kit's file installer: copies a URL to a local path on the
// download-task kit (verified TLS, temporary file and atomic rename, a stop or a failure leaves
// no partial file, a truncated transfer is an error). The game polls each installer's status
// (0 stopped, 1 busy, 2 complete, 3 error) and progress after the module's step, which the main
// loop runs once per frame (executeMain). Only http and https addresses are copied. Copies time out after the network time-out (60 s by
// default) without a byte, measured on the transfer pump's clock, which tests set.
// Faults for tests come from FsInstallerControl.

#include "platform/download_task/DownloadTask.h"

#include <cstdint>
#include <string>

namespace platform {

// What tests set: copies that fail without touching the network, and what was asked.
class FsInstallerControl {
public:
    static FsInstallerControl& shared();
    // The next `count` copies end in error at the next module step.
    void failNextCopies(int count) { m_failNext = count; }
    int copiesStarted() const { return m_copiesStarted; }
    void reset();

private:
    friend class FsInstaller;
    int m_failNext = 0;
    int m_copiesStarted = 0;
};

class FsInstaller {
public:
    enum Status { kStopped = 0, kBusy = 1, kComplete = 2, kError = 3 };

    FsInstaller();
    // Stops a copy under way.
    ~FsInstaller();
    FsInstaller(const FsInstaller&) = delete;
    FsInstaller& operator=(const FsInstaller&) = delete;

    // One processing step of the module: moves every copy on and settles their statuses.
    static void executeMain();
    // The network time-out of every copy started afterwards.
    static void setNetworkTimeoutMilliseconds(long milliseconds);
    static long getNetworkTimeoutMilliseconds();
    // The largest file one copy takes (the requests carry no size to hold it to): a larger one
    // ends in error and leaves nothing behind. Applies to copies started afterwards.
    static constexpr std::uint64_t kDefaultMaximumCopyBytes = std::uint64_t(1) << 30;
    static void setMaximumCopyBytes(std::uint64_t bytes);
    static std::uint64_t getMaximumCopyBytes();

    // Starts copying; false (nothing started) while a copy is busy.
    bool copy(const std::string& url, const std::string& destination);
    // Ends a copy; the partial file is deleted and the status becomes stopped.
    void stop();
    Status getStatus() const { return m_status; }
    // The fraction copied, 0 to 1 (0 while the size is unknown).
    float getProgress() const;

private:
    void onFinished(const DownloadTask::Result& result);

    DownloadTask m_task;
    Status m_status = kStopped;
    bool m_injectedFault = false;
};

}  // namespace platform
