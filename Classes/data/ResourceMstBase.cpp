#include "Classes/data/ResourceMstBase.h"

#include "Classes/data/ResourceDownload.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/ResourceVersionMstLocalizeList.h"
#include "Classes/data/WritableFiles.h"

#include "engine/CCFileUtils.h"

std::string ResourceMstBase::getVersionedFileName(const ResourceMstBase* resource, int version)
{
    if (resource == nullptr || !isPlainWritableName(resource->getFileName())) return std::string();
    if (version == 0) return resource->getFileName();
    return "Ver" + std::to_string(version) + "_" + resource->getFileName();
}

std::string ResourceMstBase::getDirectoryPath(const ResourceMstBase* resource, const std::string& folder,
                                              const std::string& quality)
{
    if (resource == nullptr || folder.empty() || quality.empty()) return std::string();
    const std::string& sub = resource->getSubFolder();
    // An empty sub-folder is allowed; anything else must stay below the language folder.
    if (!sub.empty() && !isSafeWritableRelativePath(sub)) return std::string();
    if (!isPlainWritableName(folder) || !isPlainWritableName(quality)) return std::string();
    if (resource->getType() == kSoundType) return folder + "/" + sub + "/ios/";
    return folder + "/" + quality + "/" + sub + "/";
}

bool ResourceMstBase::isCurrentVersionMissing(const ResourceMstBase* resource)
{
    ResourceFileChoice choice;
    return decideResourceDownload(resource, true, choice);
}

bool ResourceMstBase::isAvailable() const
{
    const bool sound = getType() == kSoundType;
    const std::string quality = sound ? std::string("sd") : ResourceLocale::quality();
    const auto* self = dynamic_cast<const ResourceMst*>(this);
    const ResourceVersionMstLocalizeBase* versions =
        self != nullptr ? ResourceVersionMstLocalizeList::shared()->getVersionRecord(getId()) : nullptr;
    if (versions == nullptr) return false;
    for (const std::string& folder : {ResourceLocale::languageFolder(), std::string("common_lang")}) {
        const int version = versions->getVersion(folder, quality);
        if (version == 0) continue;
        const std::string relative = getDirectoryPath(this, folder, quality);
        const std::string name = getVersionedFileName(this, version);
        if (relative.empty() || name.empty()) return false;
        if (fileExistsInDirectory(name, getWritableDirectory() + relative)) return true;
        const std::string shipped = sound ? getSubFolder() + "/" + getFileName() : "cpk/" + relative + getFileName();
        engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
        return files->isFileExist(files->fullPathForFilename(shipped.c_str()));
    }
    return false;
}

bool isResourceMissing(ResourceMstBase* resource)
{
    return resource != nullptr && !resource->isAvailable();
}

ResourceMst* ResourceMst::create()
{
    auto* resource = new ResourceMst();
    resource->autorelease();
    return resource;
}

MapResourceMst* MapResourceMst::create()
{
    auto* resource = new MapResourceMst();
    resource->autorelease();
    return resource;
}
