#include "Classes/data/ResourceMstList.h"

#include "Classes/data/JsonMapInt.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/util/text/JsonMapString.h"

ResourceMstList* ResourceMstList::shared()
{
    static ResourceMstList* table = [] {
        auto* made = new ResourceMstList();
        made->setBaseDirectory(getWritableDirectory());
        return made;
    }();
    return table;
}

const char* ResourceMstList::getMstKey()
{
    return "F_RESOURCE_MST";
}

const char* ResourceMstList::getFileName()
{
    return "ZQqB38Ns";
}

const char* ResourceMstList::getDecodeKey()
{
    return "F_RESOURCE_MST";
}

void ResourceMstList::readRecord(const picojson::object& row)
{
    ResourceMst* resource = ResourceMst::create();
    resource->setId(getJsonMapInt(nullptr, "9ZCEWn0z", row));
    resource->setType(getJsonMapInt(nullptr, "dX0SkK3j", row));
    resource->setFileName(getJsonMapString(nullptr, "pJ56sAEo", row));
    resource->setSubFolder(getJsonMapString(nullptr, "3LHdc6Qa", row));
    setObject(resource, resource->getId());
    const std::string group = getJsonMapString(nullptr, "drE35YcF", row);
    if (!group.empty()) m_groups[kGroup][group].push_back(resource->getId());
    const std::string second = getJsonMapString(nullptr, "81fTkEDP", row);
    if (!second.empty()) m_groups[kSecondGroup][second].push_back(resource->getId());
}

void ResourceMstList::clearData()
{
    if (count() != 0) removeAllObjects();
    m_groups[kGroup].clear();
    m_groups[kSecondGroup].clear();
}

const std::vector<int>& ResourceMstList::getGroupIds(int index, const std::string& text)
{
    return m_groups[index == kSecondGroup ? kSecondGroup : kGroup][text];
}

std::vector<int> ResourceMstList::getGroupIds(const std::string& group) const
{
    const auto found = m_groups[kGroup].find(group);
    return found == m_groups[kGroup].end() ? std::vector<int>() : found->second;
}

engine::CCArray* ResourceMstList::getGroupResources(const std::string& group,
                                                    const std::function<bool(ResourceMstBase*)>& filter) const
{
    engine::CCArray* resources = engine::CCArray::create();
    for (int id : getGroupIds(group)) {
        ResourceMst* resource = getResourceMst(id);
        if (resource != nullptr && (!filter || filter(resource))) resources->addObject(resource);
    }
    return resources;
}

ResourceMst* ResourceMstList::findResource(const std::string& fileName, const std::string& group)
{
    if (count() == 0) return nullptr;
    for (int id : getGroupIds(kGroup, group)) {
        ResourceMst* resource = getResourceMst(id);
        if (resource != nullptr && resource->getFileName() == fileName) return resource;
    }
    return nullptr;
}
