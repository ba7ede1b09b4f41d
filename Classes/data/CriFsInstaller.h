#pragma once
// One installer of the install pool: copies one requested file from the content server into
// the writable directory through a kit installer, counts its network errors, and verifies what
// it copied (MD5 when given and primary, size when non-zero) with retries.

#include "platform/fs_installer/FsInstaller.h"

#include <cstdint>
#include <string>

// One file to install, copied by value. An empty MD5 and a size of 0 are never compared.
struct InstallRequest {
    std::int32_t resourceId = 0;
    std::string destinationPath;
    std::string sourceUrl;
    std::string expectedMd5;  // 32 lowercase hexadecimal digits, or empty
    std::int64_t expectedSize = 0;
};

// The whole file's MD5 as 32 lowercase hexadecimal digits; empty when it cannot be read.
std::string computeFileMd5(const std::string& path);

// The process-wide install-verification switch (the application start turns it on).
void setInstallVerification(bool on);
bool isInstallVerification();

class CriFsInstaller {
public:
    enum State { kIdle = 0, kCopying = 1, kFinished = 2 };

    CriFsInstaller(std::int64_t workSize, int option);
    virtual ~CriFsInstaller();
    CriFsInstaller(const CriFsInstaller&) = delete;
    CriFsInstaller& operator=(const CriFsInstaller&) = delete;

    virtual float getProgress() const { return m_progress; }
    virtual int getErrorCount() const { return m_errorCount; }
    virtual int getState() const { return m_state; }
    virtual const std::string& getUrl() const { return m_sourceUrl; }
    virtual const std::string& getDestinationPath() const { return m_destinationPath; }
    virtual int getSecondary() const { return m_secondary; }
    virtual void setSecondary(int secondary) { m_secondary = secondary; }
    // The copy-buffer size it was made with (the stand-in kit streams to file and needs none).
    std::int64_t getWorkSize() const { return m_workSize; }

    // Forgets the request: idle, empty texts, counters 0.
    void reset();
    // Takes the request over (retry and error counts cleared) and begins its copy.
    void start(const InstallRequest& request);
    // Deletes an existing destination and starts the kit's copy: copying.
    void begin();
    // Polls a copying installer: on a kit error the error count grows while the network is
    // reachable (else it goes back to 0), the copy stops and the installer turns idle with its
    // request kept; on completion the copy is verified. Answers the kit status.
    int poll();
    // Stops a busy or failed copy, deletes the destination and turns idle.
    void stop();
    // Whether the progress, in steps of 1/10000, grew since the last call.
    bool hasAdvanced();
    // Whether the kit installer can take a copy (stopped or complete).
    bool isKitIdle() const;
    // Whether the kit installer still reports a copy under way.
    bool isKitBusy() const { return m_kitInstaller.getStatus() == ::platform::FsInstaller::kBusy; }
    bool holdsRequest() const { return !m_sourceUrl.empty(); }
    int getRetryCount() const { return m_retryCount; }
    int getResourceId() const { return m_resourceId; }

private:
    void onInstallFinished();

    std::int64_t m_workSize = 0;
    int m_status = 0;
    std::int32_t m_resourceId = 0;
    std::string m_expectedMd5;
    std::int64_t m_expectedSize = 0;
    ::platform::FsInstaller m_kitInstaller;
    int m_retryCount = 0;
    float m_progress = 0.0f;
    float m_lastProgress = 0.0f;
    int m_errorCount = 0;
    int m_state = kIdle;
    std::string m_sourceUrl;
    std::string m_destinationPath;
    int m_secondary = 0;
};
