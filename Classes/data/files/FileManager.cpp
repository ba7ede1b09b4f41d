#include "Classes/data/files/FileManager.h"

#include "Classes/data/ResourceLocale.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/data/ResourceVersionMstLocalizeList.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/CriFsBind.h"
#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/util/FileAccess.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCScheduler.h"

#include <vector>

namespace {

FileManager*& fileManagerInstance()
{
    static FileManager* manager = nullptr;
    return manager;
}

std::function<void(const std::string&)>& fileManagerLoadErrorHandler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

// The base sheets that spread over companion sheets "_ext2" to "_ext<companions + 1>".
struct FileManagerBaseSheet {
    const char* plist;
    int companions;
};
const FileManagerBaseSheet kFileManagerBaseSheets[] = {
    {"image/ui/common/common.plist", 1}, {"image/battle/battle.plist", 1},
    {"image/ui/home/mypage.plist", 2},   {"image/ui/quest/quest.plist", 2},
    {"image/ui/unit/unit.plist", 3},     {"image/ui/create/create.plist", 1},
    {"image/ui/beast/summon.plist", 2},  {"image/ui/colosseum/colosseum.plist", 1},
    {"image/ui/sort/sort.plist", 3},
};

}  // namespace

FileManager* FileManager::shared()
{
    FileManager*& manager = fileManagerInstance();
    if (manager == nullptr) manager = new FileManager();
    return manager;
}

void FileManager::purgeShared()
{
    FileManager*& manager = fileManagerInstance();
    if (manager != nullptr) {
        engine::CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(FileManager::stepFileSystem), manager);
        manager->release();
    }
    manager = nullptr;
}

FileManager::FileManager()
{
    m_config.threadModel = 0;
    m_config.numBinders = 16;
    m_config.numLoaders = 16;
    m_config.numGroupLoaders = 2;
    m_config.numStdioHandles = 16;
    m_config.numInstallers = 10;
    m_config.maxBinds = 200;
    m_config.maxFiles = 16;
    m_config.maxPath = 512;
    m_config.version = 0x02710300;
}

FileManager::~FileManager() { CriUtilFileLoader::destroyShared(); }

bool FileManager::initializeFileSystem()
{
    if (!crifs::isInitialized()) crifs::initializeLibrary(m_config);
    engine::CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(FileManager::stepFileSystem),
                                                                          this, 0.0f, false);
    return crifs::isInitialized();
}

void FileManager::stepFileSystem(float) { executeFileSystem(); }

unsigned char* FileManager::loadFile(const std::string& path, std::size_t* size)
{
    return CriUtilFileLoader::shared()->loadFile(path, size);
}

char* FileManager::loadText(const std::string& path)
{
    std::size_t size = 0;
    return CriUtilFileLoader::shared()->loadText(path, &size);
}

void FileManager::freeFileData(const void* data) { CriFileLoader::freeBuffer(data); }

engine::CCArray* FileManager::loadCsvTable(const std::string& path)
{
    return CriUtilFileLoader::shared()->loadCsvTable(path);
}

engine::CCArray* FileManager::loadCsvTableFromWritable(const std::string& name)
{
    // Downloaded tables are plain files of the writable directory, never inside an archive.
    if (!isSafeWritableRelativePath(name)) return CriFileLoader::loadCsvTableFromFile(std::string());
    return CriFileLoader::loadCsvTableFromFile(getWritableFilePath(name));
}

bool FileManager::existsInArchive(const std::string& path) { return CriUtilFileLoader::shared()->exists(path); }

int FileManager::bindCpkList(engine::CCArray* paths) { return CriUtilFileLoader::shared()->bindCpkList(paths); }

bool FileManager::bindCpkListAndWait(engine::CCArray* paths)
{
    CriUtilFileLoader* loader = CriUtilFileLoader::shared();
    loader->bindCpkList(paths);
    return waitForBinds(loader->getBinds());
}

void FileManager::bindArchive(const std::string& path, int kind) { CriUtilFileLoader::shared()->bindArchive(path, kind); }

void FileManager::unbindCpk(const std::string& path) { CriUtilFileLoader::shared()->unbindArchive(path); }

bool FileManager::checkCpkBind()
{
    const bool ok = CriUtilFileLoader::shared()->checkBinds();
    if (!ok && engine::CCDirector::sharedDirector()->getRunningScene() != nullptr && fileManagerLoadErrorHandler())
        fileManagerLoadErrorHandler()(TextManager::shared()->getText("CPK_LOAD_ERROR"));
    return ok;
}

void FileManager::setCpkLoadErrorHandler(std::function<void(const std::string& message)> handler)
{
    fileManagerLoadErrorHandler() = std::move(handler);
}

void FileManager::bindCpkGroup(const std::string& group)
{
    ResourceMstList* resources = ResourceMstList::shared();
    const std::string quality = ResourceLocale::quality();
    const std::string writable = getWritableDirectory();
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    // A copy: binding never changes the table, but the index is a reference into it.
    const std::vector<int> ids = resources->getGroupIds(ResourceMstList::kGroup, group);
    for (int id : ids) {
        ResourceMst* resource = resources->getResourceMst(id);
        ResourceVersionMstLocalizeBase* versions = ResourceVersionMstLocalizeList::shared()->getVersionRecord(id);
        if (resource == nullptr || versions == nullptr) continue;
        for (const std::string& folder : {ResourceLocale::languageFolder(), std::string("common_lang")}) {
            const int version = versions->getVersion(folder, quality);
            if (version == 0) continue;
            const std::string directory = ResourceMstBase::getDirectoryPath(resource, folder, quality);
            const std::string file = ResourceMstBase::getVersionedFileName(resource, version);
            if (!directory.empty() && !file.empty() && fileExistsInDirectory(file, writable + directory)) {
                bindArchive(writable + directory + file);
                continue;
            }
            const std::string inAppFolder = ResourceMstBase::getDirectoryPath(resource, folder, "sd");
            const std::string plain = ResourceMstBase::getVersionedFileName(resource, 0);
            if (inAppFolder.empty() || plain.empty()) continue;
            const std::string inApp = "cpk/" + inAppFolder + plain;
            if (files->isFileExist(getFullPath(inApp))) bindArchive(inApp);
        }
    }
}

engine::CCTexture2D* FileManager::loadTexture(const std::string& path)
{
    return CriUtilFileLoader::shared()->loadTexture(path);
}

void FileManager::addSpriteFrames(const std::string& plist, const std::string& png)
{
    addSpriteFramesWithTexture(plist, loadTexture(png));
}

void FileManager::addSpriteFrames(const std::string& plist, engine::CCTexture2D* texture)
{
    addSpriteFramesWithTexture(plist, texture);
}

void FileManager::addSpriteFramesWithTexture(const std::string& plist, engine::CCTexture2D* texture)
{
    CriUtilFileLoader* loader = CriUtilFileLoader::shared();
    loader->addSpriteFrames(plist, texture);
    for (const FileManagerBaseSheet& sheet : kFileManagerBaseSheets) {
        if (plist != sheet.plist) continue;
        const std::string stem = plist.substr(0, plist.size() - 6);  // without ".plist"
        for (int n = 2; n <= sheet.companions + 1; ++n) {
            const std::string extension = stem + "_ext" + std::to_string(n);
            if (loader->exists(extension + ".plist") || loader->exists(extension + "_HD.plist"))
                loader->addSpriteFramesWithFile(extension + ".plist", extension + ".png");
        }
        break;
    }
}

bool FileManager::removeFile(const std::string& path)
{
    // Paths come from server and master data: nothing outside the writable directory goes.
    const std::string inside = resolveInsideWritableDirectory(path);
    if (inside.empty()) {
        LogSink::write("FileManager: refused to remove " + path);
        return false;
    }
    ::removeFile(inside);
    return true;
}
