#include "Classes/data/CriFsInstaller.h"

#include "Classes/data/CriFsHelper.h"
#include "Classes/util/LogSink.h"
#include "platform/reachability/Reachability.h"

#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

bool& criFsInstallerVerification()
{
    static bool s_on = false;
    return s_on;
}

}  // namespace

std::string computeFileMd5(const std::string& path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::string();
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1)
        return std::string();
    unsigned char buffer[65536];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        if (EVP_DigestUpdate(context.get(), buffer, read) != 1)
            return std::string();
    if (std::ferror(file.get()))
        return std::string();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return std::string();
    static const char* const kHex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 15];
    }
    return text;
}

void setInstallVerification(bool on)
{
    criFsInstallerVerification() = on;
}

bool isInstallVerification()
{
    return criFsInstallerVerification();
}

CriFsInstaller::CriFsInstaller(std::int64_t workSize, int /*option*/) : m_workSize(workSize)
{
    reset();
}

CriFsInstaller::~CriFsInstaller() = default;

void CriFsInstaller::reset()
{
    m_state = kIdle;
    m_resourceId = 0;
    m_sourceUrl.clear();
    m_destinationPath.clear();
    m_expectedMd5.clear();
    m_expectedSize = 0;
    m_status = 0;
    m_retryCount = 0;
    m_progress = 0.0f;
    m_errorCount = 0;
}

void CriFsInstaller::start(const InstallRequest& request)
{
    m_resourceId = request.resourceId;
    m_sourceUrl = request.sourceUrl;
    m_destinationPath = request.destinationPath;
    m_expectedMd5 = request.expectedMd5;
    m_expectedSize = request.expectedSize;
    m_retryCount = 0;
    m_errorCount = 0;
    begin();
}

void CriFsInstaller::begin()
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(m_destinationPath, ec))
        std::filesystem::remove(m_destinationPath, ec);
    m_progress = 0.0f;
    m_kitInstaller.copy(m_sourceUrl, m_destinationPath);
    m_state = kCopying;
}

bool CriFsInstaller::isKitIdle() const
{
    const platform::FsInstaller::Status status = m_kitInstaller.getStatus();
    return status == platform::FsInstaller::kStopped || status == platform::FsInstaller::kComplete;
}

int CriFsInstaller::poll()
{
    m_status = m_kitInstaller.getStatus();
    m_progress = m_kitInstaller.getProgress();
    if (m_status == platform::FsInstaller::kError) {
        if (platform::Reachability::shared().currentStatus() != platform::Reachability::kNotReachable)
            ++m_errorCount;
        else
            m_errorCount = 0;
        m_kitInstaller.stop();
        m_state = kIdle;
    } else if (m_status == platform::FsInstaller::kComplete) {
        onInstallFinished();
    }
    return m_status;
}

void CriFsInstaller::onInstallFinished()
{
    std::error_code ec;
    const std::uintmax_t measured = std::filesystem::file_size(m_destinationPath, ec);
    const std::int64_t size = ec ? 0 : static_cast<std::int64_t>(measured);
    std::string md5;
    bool passed = true;
    if (!m_secondary && !m_expectedMd5.empty()) {
        md5 = computeFileMd5(m_destinationPath);
        passed = md5 == m_expectedMd5;
    }
    if (m_expectedSize != 0 && m_expectedSize != size)
        passed = false;
    if (passed || !isInstallVerification()) {
        m_state = kFinished;
        return;
    }
    CriFsHelper* helper = getCriFsHelper();
    if (!m_secondary && m_retryCount < helper->getRetryCount()) {
        ++m_retryCount;
        // The kit installer is complete, so it takes the new copy at once.
        begin();
        m_status = m_kitInstaller.getStatus();
        return;
    }
    helper->addFailedResourceId(m_resourceId);
    m_state = kFinished;
    LogSink::crashReportLog("InstallErr " + std::to_string(m_resourceId) + " " + md5 + " " + std::to_string(size));
}

void CriFsInstaller::stop()
{
    const platform::FsInstaller::Status status = m_kitInstaller.getStatus();
    if (status == platform::FsInstaller::kBusy || status == platform::FsInstaller::kError) {
        m_kitInstaller.stop();
        std::error_code ec;
        if (std::filesystem::is_regular_file(m_destinationPath, ec))
            std::filesystem::remove(m_destinationPath, ec);
        m_state = kIdle;
    }
}

bool CriFsInstaller::hasAdvanced()
{
    const int before = static_cast<int>(m_lastProgress * 10000.0f);
    const int now = static_cast<int>(m_progress * 10000.0f);
    m_lastProgress = m_progress;
    return now > before;
}
