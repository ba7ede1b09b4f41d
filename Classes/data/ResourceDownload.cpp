#include "Classes/data/ResourceDownload.h"

#include "Classes/data/FileDownloadManager.h"
#include "Classes/data/GameSettingInfo.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/ResourceMapVersionMstLocalizeList.h"
#include "Classes/data/ResourceMstBase.h"
#include "Classes/data/ResourceVersionMstLocalizeList.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/ResourcePaths.h"
#include "Classes/net/UrlSettings.h"

#include <filesystem>
#include <system_error>

ResourceVersionMstLocalizeBase* findResourceVersions(const ResourceMstBase* resource)
{
    if (resource == nullptr) return nullptr;
    const int id = resource->getId();
    if (dynamic_cast<const ResourceMst*>(resource) != nullptr)
        return ResourceVersionMstLocalizeList::shared()->getVersionRecord(id);
    if (dynamic_cast<const MapResourceMst*>(resource) != nullptr)
        return ResourceMapVersionMstLocalizeList::shared()->getVersionRecord(id);
    return nullptr;
}

bool decideResourceDownload(const ResourceMstBase* resource, bool skipIfPresent, ResourceFileChoice& choice)
{
    choice = ResourceFileChoice();
    ResourceVersionMstLocalizeBase* versions = findResourceVersions(resource);
    if (versions == nullptr) return false;

    const bool sound = resource->getType() == ResourceMstBase::kSoundType;
    choice.quality = sound ? "sd" : ResourceLocale::quality();
    const int commonVersion = versions->getVersion("common_lang", choice.quality);
    choice.folder = sound || commonVersion >= 1 ? std::string("common_lang") : ResourceLocale::languageFolder();
    choice.version = commonVersion >= 1 ? commonVersion : versions->getVersion(choice.folder, choice.quality);
    if (choice.version == 0) return false;

    choice.fileName = ResourceMstBase::getVersionedFileName(resource, choice.version);
    choice.relativeFolder = ResourceMstBase::getDirectoryPath(resource, choice.folder, choice.quality);
    if (choice.fileName.empty() || choice.relativeFolder.empty()) return false;
    if (skipIfPresent && fileExistsInDirectory(choice.fileName, getWritableDirectory() + choice.relativeFolder))
        return false;
    return true;
}

std::string getCdnPath()
{
    return GameSettingInfo::get("P_GS_CDN_PATH");
}

std::string getResourceBaseUrl()
{
    return UrlSettings::scheme() + "://" + getCdnPath() + "/";
}

std::string getResourceLocalPath(const ResourceFileChoice& choice)
{
    const std::string folder = getWritableDirectory() + choice.relativeFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder + choice.fileName;
}

std::string getResourceRemoteUrl(const ResourceFileChoice& choice)
{
    return getResourceBaseUrl() + choice.relativeFolder + choice.fileName;
}

bool queueFileIfMissing(FileDownloadManager* manager, const std::string& fileName)
{
    // The name comes from server data: it must stay a single name inside the folder.
    if (manager == nullptr || !isPlainWritableName(fileName)) return false;
    std::string source;
    std::string local;
    if (!getResourcePath(false, 2, source) || !getResourcePath(true, 2, local)) return false;
    if (fileExistsInDirectory(fileName, local)) return false;
    return manager->addDownload(source + fileName, local + fileName);
}
