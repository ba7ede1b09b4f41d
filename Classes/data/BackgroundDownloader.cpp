#include "Classes/data/BackgroundDownloader.h"

#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/CriFsInstallerPool.h"
#include "Classes/data/DataMstManager.h"
#include "Classes/data/DownloadMstFile.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/data/ResourceDownload.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/ResourceMstBase.h"
#include "Classes/data/ResourceVersionMstLocalize.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/net/VemraAnalytics.h"
#include "Classes/util/FileAccess.h"
#include "Classes/util/LogSink.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {
BackgroundDownloader* g_backgroundDownloader = nullptr;

// How many versions below the current one a commit looks for.
constexpr int kBackgroundDownloaderOldVersions = 10;

// The folders a resource is fetched from and cleaned in, in that order.
std::string backgroundDownloaderFolder(int index)
{
    return index == 0 ? ResourceLocale::languageFolder() : std::string("common_lang");
}

std::string backgroundDownloaderQuality(const ResourceMstBase* resource)
{
    return resource->getType() == ResourceMstBase::kSoundType ? std::string("sd") : ResourceLocale::quality();
}
// Calls `visit(folder, version)` for the current language folder, then "common_lang", where the
// resource has a non-zero version in its quality, until `visit` answers true.
template <class Visit>
void backgroundDownloaderVersionedFolders(const ResourceMstBase* resource, Visit visit)
{
    ResourceVersionMstLocalizeBase* versions = findResourceVersions(resource);
    if (!versions)
        return;
    const std::string quality = backgroundDownloaderQuality(resource);
    for (int f = 0; f < 2; ++f) {
        const std::string folder = backgroundDownloaderFolder(f);
        const int version = versions->getVersion(folder, quality);
        if (version != 0 && visit(folder, version))
            return;
    }
}
}  // namespace

BackgroundDownloader* BackgroundDownloader::shared()
{
    if (!g_backgroundDownloader) {
        g_backgroundDownloader = new BackgroundDownloader();
        g_backgroundDownloader->setUp();
    }
    return g_backgroundDownloader;
}

void BackgroundDownloader::purgeShared()
{
    if (g_backgroundDownloader) {
        g_backgroundDownloader->unschedule();
        g_backgroundDownloader->release();
    }
    g_backgroundDownloader = nullptr;
}

BackgroundDownloader::BackgroundDownloader() : m_mstFiles(new engine::CCArray()), m_resources(new engine::CCArray()) {}

BackgroundDownloader::~BackgroundDownloader()
{
    m_mstFiles->release();
    m_resources->release();
}

void BackgroundDownloader::schedule()
{
    if (m_scheduled)
        return;
    engine::CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(this, 0, false);
    m_scheduled = true;
}

void BackgroundDownloader::unschedule()
{
    if (!m_scheduled)
        return;
    engine::CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(this);
    m_scheduled = false;
}

void BackgroundDownloader::setUp()
{
    m_installer = CriFileInstaller::shared();
    m_asked = false;
    m_background = false;
    schedule();
}

void BackgroundDownloader::queueMstFiles(engine::CCArray* files, bool secondary, bool reloadAfterCommit)
{
    if (!files)
        return;
    for (unsigned int i = 0; i < files->count(); ++i) {
        DownloadMstFile* file = dynamic_cast<DownloadMstFile*>(files->objectAtIndex(i));
        if (!file)
            continue;
        const std::string name = file->getLocalFileName();
        // A key without a registered table has no file to fetch.
        if (name.empty() || writableFileExists(name))
            continue;
        std::string folder;
        DataMstManager::shared()->getMstServerDir(file->getKey(), folder);
        const std::string url = getResourceBaseUrl() + folder + name;
        LogSink::write("Download Mst: " + name + " Resource Path: " + url);
        m_installer->addRequest(getWritableFilePath(name), url, "", 0, 0, secondary ? 1 : 0);
        m_mstFiles->addObject(file);
    }
    m_reloadAfterCommit = reloadAfterCommit;
}

void BackgroundDownloader::queueResources(engine::CCArray* resources, bool secondary)
{
    if (!resources)
        return;
    for (unsigned int i = 0; i < resources->count(); ++i)
        queueResource(dynamic_cast<ResourceMstBase*>(resources->objectAtIndex(i)), secondary);
}

void BackgroundDownloader::queueResource(ResourceMstBase* resource, bool secondary)
{
    const std::string quality = resource ? backgroundDownloaderQuality(resource) : std::string();
    backgroundDownloaderVersionedFolders(resource, [&](const std::string& folder, int version) {
        const std::string relative = ResourceMstBase::getDirectoryPath(resource, folder, quality);
        const std::string name = ResourceMstBase::getVersionedFileName(resource, version);
        if (relative.empty() || name.empty())
            return false;
        const std::string localFolder = getWritableDirectory() + relative;
        std::error_code ec;
        std::filesystem::create_directories(localFolder, ec);
        m_resources->addObject(resource);
        const std::string local = localFolder + name;
        const std::string url = getResourceBaseUrl() + relative + name;
        LogSink::write("BackgroundDownloader: Background Download file dst=" + local + ", src=" + url);
        m_installer->addRequest(local, url, "", 0, 0, secondary ? 1 : 0);
        return false;
    });
}

int BackgroundDownloader::findResourceVersion(const ResourceMstBase* resource, std::string* folderOut)
{
    if (dynamic_cast<const ResourceMst*>(resource) == nullptr)
        return 0;
    int found = 0;
    backgroundDownloaderVersionedFolders(resource, [&](const std::string& folder, int version) {
        if (folderOut)
            *folderOut = folder;
        found = version;
        return true;
    });
    return found;
}

void BackgroundDownloader::kick()
{
    if (m_installer->getPrimaryList().empty() && m_installer->getSecondaryList().empty())
        return;
    m_installer->startInstall();
    schedule();
}

bool BackgroundDownloader::isBusy() const
{
    return m_installer->isBusy();
}

void BackgroundDownloader::cancel()
{
    if (m_installer->isBusy()) {
        CriFsInstallerPool::shared()->stopAll();
        m_installer->reset();
        unschedule();
    } else {
        m_installer->reset();
    }
}

void BackgroundDownloader::answerPopup(bool yes)
{
    m_asked = true;
    m_background = yes;
    if (!yes)
        cancel();
    VemraAnalytics::shared()->logEvent("Background Download Started", {{"Start", yes ? "true" : "false"}}, -1);
}

void BackgroundDownloader::update(float)
{
    // A failed install leaves the queue idle while it waits for the player's answer to its
    // notice (a retry, or the reset of an install error): committing then would store the
    // versions of files that never arrived and reload them, which fails and drops every table.
    if (m_installer->isBusy() || CriFsInstallerPool::shared()->isFailed())
        return;
    m_lastCommit = CommitSummary();
    commitMstFiles();
    commitResources();
    unschedule();
}

void BackgroundDownloader::commitMstFiles()
{
    if (m_mstFiles->count() == 0)
        return;
    m_lastCommit.mstFiles = static_cast<int>(m_mstFiles->count());
    DownloadMstFileList* list = DownloadMstFileList::shared();
    list->commitVersions(m_mstFiles);
    if (m_reloadAfterCommit) {
        list->reloadStartupFiles(m_mstFiles);
        m_reloadAfterCommit = false;
    }
    m_mstFiles->removeAllObjects();
}

void BackgroundDownloader::commitResources()
{
    if (m_resources->count() == 0)
        return;
    m_lastCommit.resources = static_cast<int>(m_resources->count());
    for (unsigned int i = 0; i < m_resources->count(); ++i) {
        ResourceMstBase* resource = static_cast<ResourceMstBase*>(m_resources->objectAtIndex(i));
        if (m_lastCommit.archiveRebinds == 0 && resource->getSubFolder().find("resources") != std::string::npos) {
            CriUtilFileLoader::shared()->rebindBaseArchives();
            ++m_lastCommit.archiveRebinds;
        }
        if (m_lastCommit.soundReleases == 0 && resource->getType() == ResourceMstBase::kSoundType) {
            VemraSoundPlayer::shared()->releaseInAppSheets();
            ++m_lastCommit.soundReleases;
        }
        m_lastCommit.deletedFiles += deleteOldResourceVersions(resource);
    }
    m_resources->removeAllObjects();
}

int BackgroundDownloader::deleteOldResourceVersions(const ResourceMstBase* resource)
{
    ResourceVersionMstLocalizeBase* versions = findResourceVersions(resource);
    if (!versions)
        return 0;
    const std::string quality = backgroundDownloaderQuality(resource);
    int deleted = 0;
    for (int f = 0; f < 2; ++f) {
        const std::string folder = backgroundDownloaderFolder(f);
        const int current = versions->getVersion(folder, quality);
        const std::string relative = ResourceMstBase::getDirectoryPath(resource, folder, quality);
        if (current <= 1 || relative.empty())
            continue;
        const std::string directory = getWritableDirectory() + relative;
        for (int v = current - 1; v >= 1 && v >= current - kBackgroundDownloaderOldVersions; --v) {
            const std::string name = ResourceMstBase::getVersionedFileName(resource, v);
            if (name.empty() || !fileExistsInDirectory(name, directory))
                continue;
            deleteFileInDirectory(name, directory);
            ++deleted;
        }
    }
    return deleted;
}
