#include "Classes/data/DownloadMstFileList.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/DownloadMstFile.h"
#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/util/platform/PlatformHelpers.h"

namespace {

DownloadMstFile* downloadMstFileListAt(engine::CCArray* list, unsigned int index)
{
    return static_cast<DownloadMstFile*>(list->objectAtIndex(index));
}

// The registered loader of the file when its table is loaded with the master data.
MstDataLoader* downloadMstFileListStartLoader(DownloadMstFile* file)
{
    MstDataLoader* loader = DataMstManager::shared()->getLoader(file->getKey());
    return loader != nullptr && loader->isLoadedAtStart() ? loader : nullptr;
}

void downloadMstFileListStoreVersions(engine::CCArray* files)
{
    for (engine::CCObject* object : *files) static_cast<DownloadMstFile*>(object)->deleteOldVersions();
    for (engine::CCObject* object : *files) {
        auto* file = static_cast<DownloadMstFile*>(object);
        saveUserDefault(file->getKey(), std::to_string(file->getNewVersion()));
    }
}

}  // namespace

DownloadMstFileList* DownloadMstFileList::shared()
{
    static DownloadMstFileList* list = [] {
        auto* made = new DownloadMstFileList();
        made->m_backgroundFiles = engine::CCArray::create();
        made->m_backgroundFiles->retain();
        made->m_foregroundFiles = engine::CCArray::create();
        made->m_foregroundFiles->retain();
        return made;
    }();
    return list;
}

DownloadMstFileList::DownloadMstFileList() = default;

DownloadMstFileList::~DownloadMstFileList()
{
    if (m_backgroundFiles) m_backgroundFiles->release();
    if (m_foregroundFiles) m_foregroundFiles->release();
}

unsigned int DownloadMstFileList::getFileCount(bool background) const
{
    return getFiles(background)->count();
}

DownloadMstFile* DownloadMstFileList::getFile(unsigned int index, bool background) const
{
    engine::CCArray* list = getFiles(background);
    return index < list->count() ? downloadMstFileListAt(list, index) : nullptr;
}

bool DownloadMstFileList::contains(const std::string& key, bool background) const
{
    for (engine::CCObject* object : *getFiles(background))
        if (static_cast<DownloadMstFile*>(object)->getKey() == key) return true;
    return false;
}

void DownloadMstFileList::addFile(const std::string& key, int newVersion, int oldVersion, bool background)
{
    DownloadMstFile* file = DownloadMstFile::create(key, newVersion, oldVersion, background);
    engine::CCArray* list = getFiles(background);
    for (unsigned int i = 0; i < list->count(); ++i) {
        if (downloadMstFileListAt(list, i)->getKey() == key) {
            list->replaceObjectAtIndex(i, file);
            return;
        }
    }
    std::string fileName;
    if (DataMstManager::shared()->isLocalizedTextFile(key, fileName))
        list->insertObject(file, 0);
    else
        list->addObject(file);
}

engine::CCArray* DownloadMstFileList::getFiles(FileFilter filter) const
{
    engine::CCArray* collected = engine::CCArray::create();
    for (engine::CCArray* list : {m_backgroundFiles, m_foregroundFiles}) {
        for (engine::CCObject* object : *list) {
            if (!filter) {
                collected->addObject(object);
                continue;
            }
            auto* file = dynamic_cast<DownloadMstFile*>(object);
            if (file && filter(file)) collected->addObject(file);
        }
    }
    return collected;
}

void DownloadMstFileList::clear(bool background)
{
    getFiles(background)->removeAllObjects();
}

bool DownloadMstFileList::hasPendingReload(bool background) const
{
    return getFiles(background)->count() != 0 && !m_reloaded;
}

bool DownloadMstFileList::reloadDownloaded(bool background)
{
    bool allLoaded = true;
    // The walk keeps its own reference: a load may queue further files on the list.
    engine::CCArray* files = engine::CCArray::create();
    files->addObjectsFromArray(getFiles(background));
    for (engine::CCObject* object : *files) {
        auto* file = static_cast<DownloadMstFile*>(object);
        MstDataLoader* loader = downloadMstFileListStartLoader(file);
        if (loader == nullptr) continue;
        const int result = loader->load();
        if (result != 0) {
            DataMstManager::shared()->onLoadFailed(result);
            allLoaded = false;
        }
        // After the table is read: before it the old table would name the versions to check.
        if (file->getKey() == "F_RESOURCE_VERSION_MST_LOCALIZE") refreshLocalizedResourceDownloads(background);
    }
    m_reloaded = true;
    return allLoaded;
}

void DownloadMstFileList::commitDownloads(bool background)
{
    downloadMstFileListStoreVersions(getFiles(background));
    DataMstManager::shared()->saveParentMstVersion();
    getFiles(background)->removeAllObjects();
    m_reloaded = false;
}

bool DownloadMstFileList::reloadAndCommit(bool background)
{
    const bool loaded = reloadDownloaded(background);
    commitDownloads(background);
    return loaded;
}

void DownloadMstFileList::commitVersions(engine::CCArray* files)
{
    downloadMstFileListStoreVersions(files ? files : getAllFiles());
}

bool DownloadMstFileList::reloadStartupFiles(engine::CCArray* files)
{
    if (files == nullptr) return true;
    bool allLoaded = true;
    for (engine::CCObject* object : *files) {
        auto* file = dynamic_cast<DownloadMstFile*>(object);
        MstDataLoader* loader = file ? downloadMstFileListStartLoader(file) : nullptr;
        if (loader == nullptr) continue;
        loader->clearCache();
        if (loader->load() != 0) {
            DataMstManager::shared()->onLoadFailed(1);
            allLoaded = false;
        }
    }
    return allLoaded;
}
