#include "extensions/assets_manager/AssetsManager.h"

#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCScheduler.h"
#include "engine/support/CCUserDefault.h"
#include "extensions/network/CCNetworkSettings.h"

#include <sys/stat.h>
#include <unzip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

namespace engine::extension {

namespace {

constexpr std::size_t kAssetsManagerBufferSize = 8192;
constexpr std::size_t kAssetsManagerMaxFileName = 512;
// A version file holds one short version string.
constexpr std::size_t kAssetsManagerMaxVersionSize = 4096;

// Answering less than libcurl gave ends the transfer with an error: that is how a body over
// its limit fails the request.
size_t assetsManagerAppendVersion(char* data, size_t size, size_t count, void* userData)
{
    auto* version = static_cast<std::string*>(userData);
    const size_t n = size * count;
    if (n > kAssetsManagerMaxVersionSize - std::min(kAssetsManagerMaxVersionSize, version->size()))
        return 0;
    version->append(data, n);
    return n;
}

struct AssetsManagerPackageSink {
    FILE* file;
    std::size_t written;
    std::size_t limit;
};

size_t assetsManagerWritePackage(char* data, size_t size, size_t count, void* userData)
{
    auto* sink = static_cast<AssetsManagerPackageSink*>(userData);
    const size_t n = size * count;
    if (n > sink->limit - std::min(sink->limit, sink->written))
        return 0;
    const size_t done = std::fwrite(data, 1, n, sink->file);
    sink->written += done;
    return done;
}

// Only a 2xx status brings the document asked for: an error page is no version and no package.
bool assetsManagerAnsweredOk(CURL* curl)
{
    long code = 0;
    return curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code >= 200 && code < 300;
}

// An entry name that stays inside the storage folder: relative, without a ".." component.
bool assetsManagerIsSafeEntryName(const std::string& name)
{
    if (name.empty() || name[0] == '/') {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool assetsManagerMakeDirectory(const std::string& path)
{
    if (::mkdir(path.c_str(), 0755) == 0) {
        return true;
    }
    struct stat info {};
    return errno == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Copies the open entry to `path`; false on a read or write failure.
bool assetsManagerCopyEntry(unzFile zip, const std::string& path)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    std::vector<char> buffer(kAssetsManagerBufferSize);
    bool ok = true;
    for (;;) {
        const int n = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (n == 0) {
            break;
        }
        if (n < 0 || std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
            ok = false;
            break;
        }
    }
    return std::fclose(out) == 0 && ok;
}

}  // namespace

// ---- Message pump ----------------------------------------------------------------------------

AssetsManager::Helper::Helper()
{
    m_scheduler = CCDirector::sharedDirector()->getScheduler();
    m_scheduler->retain();
    m_scheduler->scheduleUpdateForTarget(this, 0, false);
}

AssetsManager::Helper::~Helper()
{
    m_scheduler->unscheduleAllForTarget(this);
    m_scheduler->release();
}

void AssetsManager::Helper::detach()
{
    m_scheduler->unscheduleAllForTarget(this);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
}

void AssetsManager::Helper::sendMessage(const Message& message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back(message);
}

void AssetsManager::Helper::update(float dt)
{
    (void)dt;
    Message message;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_messages.empty()) {
            return;
        }
        message = m_messages.front();
        m_messages.pop_front();
    }
    AssetsManager* manager = message.manager;
    switch (message.what) {
    case kMessageUpdateSucceed:
        handleUpdateSucceed(manager);
        break;
    case kMessageRecordDownloadedVersion: {
        CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
        defaults->setStringForKey(kKeyOfDownloadedVersion, manager->m_version);
        defaults->flush();
        break;
    }
    case kMessageProgress:
        if (manager->m_delegate != nullptr) {
            manager->m_delegate->onProgress(message.value);
        }
        break;
    case kMessageError:
        if (manager->m_delegate != nullptr) {
            manager->m_delegate->onError(static_cast<ErrorCode>(message.value));
        }
        break;
    default:
        break;
    }
}

void AssetsManager::Helper::handleUpdateSucceed(AssetsManager* manager)
{
    CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
    defaults->setStringForKey(kKeyOfVersion, manager->m_version);
    defaults->setStringForKey(kKeyOfDownloadedVersion, "");
    defaults->flush();
    manager->setSearchPath();
    // The package has been extracted; a failed delete leaves a file the next download replaces.
    std::remove((manager->m_storagePath + kTempPackageFileName).c_str());
    if (manager->m_delegate != nullptr) {
        manager->m_delegate->onSuccess();
    }
}

// ---- Manager ---------------------------------------------------------------------------------

AssetsManager::AssetsManager(const char* packageUrl, const char* versionFileUrl, const char* storagePath)
    : m_packageUrl(packageUrl != nullptr ? packageUrl : ""),
      m_versionFileUrl(versionFileUrl != nullptr ? versionFileUrl : "")
{
    setStoragePath(storagePath);
    CCNetworkSettings::ensureCurlInitialised();
    m_schedule = new Helper();
}

AssetsManager::~AssetsManager()
{
    m_stopping = true;
    if (m_worker.joinable()) {
        m_worker.join();
    }
    if (m_curl != nullptr) {
        curl_easy_cleanup(m_curl);
    }
    m_schedule->detach();
    CC_SAFE_RELEASE(m_schedule);
}

void AssetsManager::setStoragePath(const char* path)
{
    m_storagePath = path != nullptr ? path : "";
    if (!m_storagePath.empty() && m_storagePath.back() != '/') {
        m_storagePath += '/';
    }
}

std::string AssetsManager::getVersion()
{
    return CCUserDefault::sharedUserDefault()->getStringForKey(kKeyOfVersion);
}

void AssetsManager::deleteVersion()
{
    CCUserDefault::sharedUserDefault()->setStringForKey(kKeyOfVersion, "");
}

void AssetsManager::sendErrorMessage(ErrorCode code)
{
    Message message;
    message.what = kMessageError;
    message.manager = this;
    message.value = code;
    m_schedule->sendMessage(message);
}

void AssetsManager::setSearchPath()
{
    CCFileUtils* fileUtils = CCFileUtils::sharedFileUtils();
    std::vector<std::string> searchPaths = fileUtils->getSearchPaths();
    searchPaths.insert(searchPaths.begin(), m_storagePath);
    fileUtils->setSearchPaths(searchPaths);
}

bool AssetsManager::checkUpdate()
{
    if (m_versionFileUrl.empty()) {
        return false;
    }
    if (m_curl != nullptr) {
        // A handle left open by an earlier check that no download took.
        curl_easy_cleanup(m_curl);
    }
    m_curl = curl_easy_init();
    if (m_curl == nullptr) {
        return false;
    }
    m_version.clear();
    curl_easy_setopt(m_curl, CURLOPT_URL, m_versionFileUrl.c_str());
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, assetsManagerAppendVersion);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &m_version);
    if (m_connectionTimeout != 0) {
        curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_connectionTimeout));
    }
    const bool trusted = CCNetworkSettings::applyVerifiedTls(m_curl, CCNetworkSettings::getCAFile()) == CURLE_OK;
    if (!trusted || curl_easy_perform(m_curl) != CURLE_OK || !assetsManagerAnsweredOk(m_curl)) {
        m_version.clear();
        sendErrorMessage(kErrorNetwork);
        curl_easy_cleanup(m_curl);
        m_curl = nullptr;
        return false;
    }
    if (getVersion() == m_version) {
        sendErrorMessage(kErrorNoNewVersion);
        curl_easy_cleanup(m_curl);
        m_curl = nullptr;
        setSearchPath();
        return false;
    }
    return true;
}

void AssetsManager::update()
{
    if (m_running) {
        return;
    }
    if (m_worker.joinable()) {
        m_worker.join();  // the last cycle has ended
    }
    if (m_versionFileUrl.empty() || m_packageUrl.empty() || m_packageUrl.find(".zip") == std::string::npos) {
        return;
    }
    if (!checkUpdate()) {
        return;
    }
    m_downloadedVersion = CCUserDefault::sharedUserDefault()->getStringForKey(kKeyOfDownloadedVersion);

    Cycle cycle;
    cycle.curl = std::exchange(m_curl, nullptr);
    cycle.version = m_version;
    cycle.downloadedVersion = m_downloadedVersion;
    cycle.packageUrl = m_packageUrl;
    cycle.storagePath = m_storagePath;
    cycle.maxPackageSize = m_maxPackageSize;
    m_running = true;
    m_worker = std::thread(&AssetsManager::workerMain, this, std::move(cycle));
}

void AssetsManager::workerMain(Cycle cycle)
{
    bool ok = true;
    if (cycle.downloadedVersion != cycle.version) {
        ok = downLoad(cycle);
        if (ok) {
            Message message;
            message.what = kMessageRecordDownloadedVersion;
            message.manager = this;
            m_schedule->sendMessage(message);
        }
    } else {
        // The package of this version is on disk already.
        curl_easy_cleanup(cycle.curl);
        cycle.curl = nullptr;
    }
    if (ok) {
        if (uncompress(cycle)) {
            Message message;
            message.what = kMessageUpdateSucceed;
            message.manager = this;
            m_schedule->sendMessage(message);
        } else {
            sendErrorMessage(kErrorUncompress);
        }
    }
    m_running = false;
}

bool AssetsManager::downLoad(Cycle& cycle)
{
    const std::string outFileName = cycle.storagePath + kTempPackageFileName;
    FILE* file = std::fopen(outFileName.c_str(), "wb");
    if (file == nullptr) {
        sendErrorMessage(kErrorCreateFile);
        curl_easy_cleanup(cycle.curl);
        cycle.curl = nullptr;
        return false;
    }
    m_lastPercent = -1;
    curl_easy_setopt(cycle.curl, CURLOPT_URL, cycle.packageUrl.c_str());
    curl_easy_setopt(cycle.curl, CURLOPT_WRITEFUNCTION, assetsManagerWritePackage);
    AssetsManagerPackageSink sink{file, 0, cycle.maxPackageSize};
    curl_easy_setopt(cycle.curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(cycle.curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(cycle.curl, CURLOPT_XFERINFOFUNCTION, progressReporter);
    curl_easy_setopt(cycle.curl, CURLOPT_XFERINFODATA, this);
    const CURLcode result = curl_easy_perform(cycle.curl);
    const bool answeredOk = result == CURLE_OK && assetsManagerAnsweredOk(cycle.curl);
    curl_easy_cleanup(cycle.curl);
    cycle.curl = nullptr;
    const bool closed = std::fclose(file) == 0;
    if (!answeredOk) {
        sendErrorMessage(kErrorNetwork);
        return false;
    }
    if (!closed) {
        sendErrorMessage(kErrorCreateFile);
        return false;
    }
    return true;
}

int AssetsManager::progressReporter(void* userData, curl_off_t totalToDownload, curl_off_t nowDownloaded,
                                    curl_off_t, curl_off_t)
{
    auto* manager = static_cast<AssetsManager*>(userData);
    // Before the size is known the percent is 0.
    const int percent =
        totalToDownload > 0 ? static_cast<int>(static_cast<double>(nowDownloaded) / totalToDownload * 100.0) : 0;
    if (percent != manager->m_lastPercent) {
        // One message per change: the pump hands out one message per frame.
        manager->m_lastPercent = percent;
        Message message;
        message.what = kMessageProgress;
        message.manager = manager;
        message.value = percent;
        manager->m_schedule->sendMessage(message);
    }
    return manager->m_stopping ? 1 : 0;
}

bool AssetsManager::uncompress(const Cycle& cycle)
{
    const std::string outFileName = cycle.storagePath + kTempPackageFileName;
    unzFile zip = unzOpen(outFileName.c_str());
    if (zip == nullptr) {
        return false;
    }
    unz_global_info globalInfo;
    if (unzGetGlobalInfo(zip, &globalInfo) != UNZ_OK) {
        unzClose(zip);
        return false;
    }
    bool ok = true;
    for (uLong i = 0; ok && i < globalInfo.number_entry; ++i) {
        unz_file_info fileInfo;
        char fileName[kAssetsManagerMaxFileName];
        if (unzGetCurrentFileInfo(zip, &fileInfo, fileName, sizeof fileName, nullptr, 0, nullptr, 0) != UNZ_OK ||
            fileInfo.size_filename >= kAssetsManagerMaxFileName) {
            ok = false;
            break;
        }
        const std::string name(fileName, fileInfo.size_filename);
        if (name.find('\0') != std::string::npos || !assetsManagerIsSafeEntryName(name)) {
            ok = false;
            break;
        }
        const std::string fullPath = cycle.storagePath + name;
        if (name.back() == '/') {
            ok = assetsManagerMakeDirectory(fullPath);
        } else if (unzOpenCurrentFile(zip) != UNZ_OK) {
            ok = false;
        } else {
            ok = assetsManagerCopyEntry(zip, fullPath);
            // Closing checks the entry's CRC.
            ok = unzCloseCurrentFile(zip) == UNZ_OK && ok;
        }
        if (ok && i + 1 < globalInfo.number_entry && unzGoToNextFile(zip) != UNZ_OK) {
            ok = false;
        }
    }
    unzClose(zip);
    return ok;
}

}  // namespace engine::extension
