#include "Classes/data/MapResourceMstList.h"

#include "Classes/data/JsonMapInt.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/net/SaveData.h"
#include "Classes/util/text/JsonMapString.h"

#include <iterator>
#include <vector>

std::string MapResourceMstList::getBasePath() const
{
    return m_basePath.empty() ? getWritableDirectory() : m_basePath;
}

MapResourceMstList* MapResourceMstList::shared()
{
    static MapResourceMstList* list = new MapResourceMstList();
    return list;
}

const char* MapResourceMstList::getMstKey()
{
    return "F_RESOURCE_MAP_MST";
}

const char* MapResourceMstList::getFileName()
{
    return "C0HjE5OB";
}

const char* MapResourceMstList::getDecodeKey()
{
    return "F_RESOURCE_MAP_MST";
}

int MapResourceMstList::getKey(const picojson::object& row)
{
    return getJsonMapInt(nullptr, "Xtg01gcC", row);
}

void MapResourceMstList::setupObject(MapResourceMst* resource, const picojson::object& row)
{
    resource->setId(getJsonMapInt(nullptr, "Xtg01gcC", row));
    resource->setType(getJsonMapInt(nullptr, "dX0SkK3j", row));
    resource->setFileName(getJsonMapString(nullptr, "pJ56sAEo", row));
    resource->setSubFolder(getJsonMapString(nullptr, "3LHdc6Qa", row));
}

MapResourceMst* MapResourceMstList::getObjectAt(std::size_t n)
{
    if (n >= index.size()) return nullptr;
    return getObject(std::next(index.begin(), static_cast<std::ptrdiff_t>(n))->first);
}

void MapResourceMstList::onLoaded()
{
    SaveData* save = SaveData::shared();
    if (!save->isMapResourceRedownload()) return;
    std::vector<int> stored;
    for (const auto& entry : index) {
        if (save->getMapResourceVersion(entry.first) != 0) stored.push_back(entry.first);
    }
    GenericArray<MapResourceMst*>* records = getObjects(stored);
    const std::string base = getBasePath();
    for (unsigned int i = 0; i < records->count(); ++i) {
        MapResourceMst* record = records->objectAtIndex(i);
        const int version = save->getMapResourceVersion(record->getId());
        save->setMapResourceVersion(record->getId(), 0);
        const std::string quality =
            record->getType() == ResourceMstBase::kSoundType ? std::string("sd") : ResourceLocale::quality();
        const std::string name = ResourceMstBase::getVersionedFileName(record, version);
        if (name.empty()) continue;
        for (const std::string& folder : {ResourceLocale::languageFolder(), std::string("common_lang")}) {
            const std::string relative = ResourceMstBase::getDirectoryPath(record, folder, quality);
            // A refused sub-folder gives no folder: never fall back to the base directory itself.
            if (!relative.empty()) deleteFileInDirectory(name, base + relative);
        }
    }
    save->setMapResourceRedownload(false);
    save->saveMapResourceRedownload();
}
