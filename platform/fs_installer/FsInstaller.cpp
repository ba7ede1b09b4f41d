#include "platform/fs_installer/FsInstaller.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

long& fsInstallerTimeout()
{
    static long s_timeout = 60000;
    return s_timeout;
}

std::uint64_t& fsInstallerMaximumBytes()
{
    static std::uint64_t s_bytes = FsInstaller::kDefaultMaximumCopyBytes;
    return s_bytes;
}

std::vector<FsInstaller*>& fsInstallerLiving()
{
    static std::vector<FsInstaller*> s_living;
    return s_living;
}

}  // namespace

FsInstallerControl& FsInstallerControl::shared()
{
    static FsInstallerControl s_control;
    return s_control;
}

void FsInstallerControl::reset()
{
    m_failNext = 0;
    m_copiesStarted = 0;
}

FsInstaller::FsInstaller()
{
    fsInstallerLiving().push_back(this);
}

FsInstaller::~FsInstaller()
{
    m_task.stop();
    auto& living = fsInstallerLiving();
    living.erase(std::remove(living.begin(), living.end(), this), living.end());
}

void FsInstaller::setNetworkTimeoutMilliseconds(long milliseconds)
{
    fsInstallerTimeout() = milliseconds;
}

long FsInstaller::getNetworkTimeoutMilliseconds()
{
    return fsInstallerTimeout();
}

void FsInstaller::setMaximumCopyBytes(std::uint64_t bytes)
{
    fsInstallerMaximumBytes() = bytes;
}

std::uint64_t FsInstaller::getMaximumCopyBytes()
{
    return fsInstallerMaximumBytes();
}

void FsInstaller::executeMain()
{
    TransferPump::shared().pump();
    // Injected faults settle at the step after their copy started, as a network error would.
    for (FsInstaller* installer : fsInstallerLiving()) {
        if (installer->m_injectedFault && installer->m_status == kBusy) {
            installer->m_injectedFault = false;
            installer->m_status = kError;
        }
    }
}

bool FsInstaller::copy(const std::string& url, const std::string& destination)
{
    if (m_status == kBusy)
        return false;
    FsInstallerControl& control = FsInstallerControl::shared();
    ++control.m_copiesStarted;
    m_status = kBusy;
    if (control.m_failNext > 0) {
        --control.m_failNext;
        m_injectedFault = true;
        return true;
    }
    m_task.setMaximumBytes(fsInstallerMaximumBytes());
    const bool started = m_task.start(url, destination, static_cast<double>(fsInstallerTimeout()) / 1000.0,
                                      [this](const DownloadTask::Result& result) { onFinished(result); });
    // A copy that cannot be set up (no folder to write to, not an http or https address) fails
    // at the next step.
    if (!started)
        m_injectedFault = true;
    return true;
}

void FsInstaller::stop()
{
    m_task.stop();
    m_injectedFault = false;
    m_status = kStopped;
}

float FsInstaller::getProgress() const
{
    if (m_status == kComplete)
        return 1.0f;
    const std::uint64_t expected = m_task.getBytesExpected();
    if (expected == 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(m_task.getBytesWritten()) / static_cast<double>(expected));
}

void FsInstaller::onFinished(const DownloadTask::Result& result)
{
    m_status = result.outcome == DownloadTask::Outcome::Completed ? kComplete : kError;
}

}  // namespace platform
