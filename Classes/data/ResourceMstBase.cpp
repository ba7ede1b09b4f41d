#include "Classes/data/ResourceMstBase.h"

#include "Classes/data/WritableFiles.h"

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
