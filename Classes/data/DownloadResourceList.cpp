#include "Classes/data/DownloadResourceList.h"

#include "Classes/data/ResourceLocale.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/data/ResourceVersionMstLocalizeList.h"
#include "Classes/data/WritableFiles.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"

namespace {

std::function<bool()>& downloadResourceListGate()
{
    static std::function<bool()> gate;
    return gate;
}

bool downloadResourceListAdd(engine::CCDictionary* dict, int id, int version, const std::string& path, int extra)
{
    auto* queued = static_cast<ResourceVersionMstBase*>(dict->objectForIntKey(id));
    if (queued != nullptr && queued->getVersion() == version) return false;
    dict->setObjectForIntKey(ResourceVersionMstBase::create(id, version, path, extra), id);
    return true;
}

engine::CCDictionary* downloadResourceListNewDictionary()
{
    engine::CCDictionary* dict = engine::CCDictionary::create();
    dict->retain();
    return dict;
}

}  // namespace

ResourceVersionMstBase* ResourceVersionMstBase::create(int id, int version, const std::string& path, int extra)
{
    auto* record = new ResourceVersionMstBase();
    record->m_id = id;
    record->m_version = version;
    record->m_path = path;
    record->m_extra = extra;
    record->autorelease();
    return record;
}

DownloadResourceList* DownloadResourceList::shared()
{
    static DownloadResourceList* list = new DownloadResourceList();
    return list;
}

DownloadResourceList::DownloadResourceList()
    : m_resources(downloadResourceListNewDictionary()), m_mapResources(downloadResourceListNewDictionary())
{
}

DownloadResourceList::~DownloadResourceList()
{
    m_resources->removeAllObjects();
    m_resources->release();
    m_mapResources->removeAllObjects();
    m_mapResources->release();
}

bool DownloadResourceList::addResource(int id, int version, const std::string& path, int extra)
{
    return downloadResourceListAdd(m_resources, id, version, path, extra);
}

bool DownloadResourceList::addMapResource(int id, int version, const std::string& path, int extra)
{
    return downloadResourceListAdd(m_mapResources, id, version, path, extra);
}

void DownloadResourceList::clear()
{
    m_resources->removeAllObjects();
    m_mapResources->removeAllObjects();
}

void setResourceRefreshGate(std::function<bool()> gate)
{
    downloadResourceListGate() = std::move(gate);
}

void refreshLocalizedResourceDownloads(bool background)
{
    if (background || !downloadResourceListGate() || !downloadResourceListGate()()) return;
    ResourceMstList* resources = ResourceMstList::shared();
    engine::CCArray* ids = resources->allKeys();
    if (ids == nullptr) return;
    const std::string writable = getWritableDirectory();
    const std::string folders[2] = {"common_lang", ResourceLocale::languageFolder()};
    for (engine::CCObject* object : *ids) {
        const int id = static_cast<engine::CCInteger*>(object)->getValue();
        ResourceMst* resource = resources->getResourceMst(id);
        ResourceVersionMstLocalizeBase* versions = ResourceVersionMstLocalizeList::shared()->getVersionRecord(id);
        if (resource == nullptr || versions == nullptr) continue;
        const std::string quality =
            resource->getType() == ResourceMstBase::kSoundType ? std::string("sd") : ResourceLocale::quality();
        for (const std::string& folder : folders) {
            const int version = versions->getVersion(folder, quality);
            if (version == 0) continue;
            const std::string name = ResourceMstBase::getVersionedFileName(resource, version);
            const std::string directory = ResourceMstBase::getDirectoryPath(resource, folder, quality);
            if (name.empty() || directory.empty()) continue;
            if (!fileExistsInDirectory(name, writable + directory))
                DownloadResourceList::shared()->addResource(id, version, std::string(), 0);
        }
    }
}
