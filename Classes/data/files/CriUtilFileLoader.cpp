#include "Classes/data/files/CriUtilFileLoader.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/data/ResourceVersionMstLocalizeList.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/CriFsBind.h"
#include "Classes/util/FileAccess.h"
#include "Classes/util/LogSink.h"
#include "engine/CCFileUtils.h"
#include "engine/textures/CCTextureCache.h"

namespace {

const char* const kCriUtilBaseArchives[] = {
    "resources_common_pretutorial.cpk", "resources_common_tutorial.cpk", "resources_pretutorial.cpk",
    "resources_tutorial.cpk",           "resources_common.cpk",          "resources.cpk",
};

CriUtilFileLoader*& criUtilFileLoaderInstance()
{
    static CriUtilFileLoader* loader = nullptr;
    return loader;
}

bool criUtilResourceMastersReady()
{
    DataMstManager* manager = DataMstManager::shared();
    for (const char* key : {"F_RESOURCE_MST", "F_RESOURCE_VERSION_MST_LOCALIZE"})
        if (manager->getLoaderVersion(key) <= 0 || manager->getLocalMstPath(key).empty()) return false;
    return true;
}

}  // namespace

const char* const* CriUtilFileLoader::baseArchiveNames(int& count)
{
    count = static_cast<int>(sizeof(kCriUtilBaseArchives) / sizeof(kCriUtilBaseArchives[0]));
    return kCriUtilBaseArchives;
}

CriUtilFileLoader* CriUtilFileLoader::shared()
{
    CriUtilFileLoader*& loader = criUtilFileLoaderInstance();
    if (loader == nullptr) {
        // Set before binding, so that anything reached from the binding sees this loader.
        loader = new CriUtilFileLoader();
        loader->bindBaseArchives();
    }
    return loader;
}

void CriUtilFileLoader::destroyShared()
{
    CriUtilFileLoader*& loader = criUtilFileLoaderInstance();
    delete loader;
    loader = nullptr;
}

bool CriUtilFileLoader::hasShared() { return criUtilFileLoaderInstance() != nullptr; }

CriUtilFileLoader::CriUtilFileLoader()
{
    if (criUtilResourceMastersReady()) {
        ResourceMstList::shared()->load();
        ResourceVersionMstLocalizeList::shared()->load();
    }
}

CriUtilFileLoader::~CriUtilFileLoader() { unbindLasting(); }

void CriUtilFileLoader::unbindLasting()
{
    for (const auto& [path, id] : m_lastingBinds) {
        LogSink::write("CriUtilFileLoader unbinding " + path);
        if (id != 0) crifs::unbind(id);
    }
    m_lastingBinds.clear();
}

void CriUtilFileLoader::lastingBindCpk(const std::string& path)
{
    if (m_lastingBinds.count(path) != 0) return;
    crifs::BindId id = 0;
    const int priority = kLastingPriority - static_cast<int>(m_lastingBinds.size());
    bindWithPriority(m_binder, 0, getFullPath(path), nullptr, 0, &id, crifs::kBindArchive, priority);
    m_lastingBinds[path] = id;
    LogSink::write("CriUtilFileLoader::lastingBindCpk " + path);
}

bool CriUtilFileLoader::bindBaseArchivesOnce()
{
    const std::string quality = ResourceLocale::quality();
    const std::string writable = getWritableDirectory();
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    for (const char* name : kCriUtilBaseArchives) {
        const std::string base = name;
        const std::string folder =
            base.find("_common") != std::string::npos ? std::string("common_lang") : ResourceLocale::languageFolder();
        if (ResourceMst* resource = ResourceMstList::shared()->findResourceInGroup(base, "resources")) {
            ResourceVersionMstLocalizeBase* versions =
                ResourceVersionMstLocalizeList::shared()->getVersionRecord(resource->getId());
            const int version = versions != nullptr ? versions->getVersion(folder, quality) : 0;
            const std::string directory = ResourceMstBase::getDirectoryPath(resource, folder, quality);
            const std::string file = ResourceMstBase::getVersionedFileName(resource, version);
            if (version != 0 && !directory.empty() && !file.empty() &&
                fileExistsInDirectory(file, writable + directory)) {
                lastingBindCpk(writable + directory + file);
                continue;
            }
        }
        for (const std::string& lang : {folder, std::string("en")}) {
            const std::string inApp = "cpk/" + lang + "/sd/resources/" + base;
            if (files->isFileExist(getFullPath(inApp))) {
                lastingBindCpk(inApp);
                break;
            }
        }
    }
    if (waitForBinds(m_lastingBinds)) return false;
    bool deleted = false;
    for (const auto& [path, id] : m_lastingBinds) {
        if (crifs::getBindStatus(id) == crifs::BindStatus::Complete) continue;
        if (writable.empty() || path.compare(0, writable.size(), writable) != 0) {
            // An in-app archive has no other copy to fall back to: it stays unbound.
            LogSink::write("CriUtilFileLoader: " + path + " did not bind");
            continue;
        }
        const std::size_t slash = path.find_last_of('/');
        deleteFileInDirectory(path.substr(slash + 1), path.substr(0, slash));
        deleted = true;
    }
    return deleted;
}

void CriUtilFileLoader::bindBaseArchives()
{
    if (!bindBaseArchivesOnce()) return;
    // The damaged downloads are gone: bind again, now from the in-app copies. The second pass
    // never starts a third, even when a file could not be deleted.
    unbindLasting();
    bindBaseArchivesOnce();
    engine::CCTextureCache::sharedTextureCache()->removeAllTextures();
    CriFileLoader::resetRegisteredPlists();
}

void CriUtilFileLoader::unbindAll()
{
    for (const auto& bind : getBinds())
        LogSink::write("CriUtilFileLoader unbinding " + bind.first);
    CriFileLoader::unbindAll();
    rebindBaseArchives();
}

void CriUtilFileLoader::rebindBaseArchives()
{
    unbindLasting();
    bindBaseArchives();
}
