#include "Classes/home/BannerMstList.h"

#include "Classes/data/MstFileTable.h"
#include "Classes/util/FileAccess.h"
#include "Classes/util/text/JsonMapString.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

BannerMstList::BannerMstList() : SeekableMstGroupedList("fSxqkF10", "w2A76noc") {}

BannerMstList* BannerMstList::shared()
{
    static BannerMstList* list = new BannerMstList();
    return list;
}

void BannerMstList::registerTable()
{
    MstFileTable::registerTable("F_BANNER_MST", []() -> MstDataLoader* { return shared(); });
}

const char* BannerMstList::getMstKey()
{
    return "F_BANNER_MST";
}

const char* BannerMstList::getFileName()
{
    return "qI4REn86";
}

const char* BannerMstList::getDecodeKey()
{
    return "F_BANNER_MST";
}

void BannerMstList::setupObject(BannerMst* banner, const picojson::object& row)
{
    banner->setBannerId(getJsonMapInt(nullptr, "fSxqkF10", row));
    banner->setCategory(getJsonMapInt(nullptr, "w2A76noc", row));
    banner->setOrder(getJsonMapInt(nullptr, "Z0EN6jSh", row));
    banner->setLinkKind(getJsonMapInt(nullptr, "2odVXyT8", row));
    banner->setSubKind(getJsonMapInt(nullptr, "rUP3Gix0", row));
    banner->setName(getJsonMapString(nullptr, "G4L0YIB2", row));
    banner->setLinkUrl(getJsonMapString(nullptr, "1X65WPLU", row));
    banner->setImagePath(getJsonMapString(nullptr, "6Dgaqir0", row));
    banner->setAppUrl(getJsonMapString(nullptr, "xHZj7Va5", row));
}

bool BannerMstList::isGrouped(const picojson::object& row)
{
    std::istringstream platforms(getJsonMapString(nullptr, "T4o9heqC", row));
    std::string part;
    while (std::getline(platforms, part, ','))
        if (!part.empty() && std::atoi(part.c_str()) == getPlatformType())
            return true;
    return false;
}

GenericArray<BannerMst*>* BannerMstList::getBannersByCategory(int category)
{
    if (!hasGroup(category))
        return GenericArray<BannerMst*>::create();
    GenericArray<BannerMst*>* read = getObjects(getGroupIds(category));
    std::vector<BannerMst*> banners;
    for (unsigned int i = 0; i < read->count(); ++i)
        banners.push_back(read->objectAtIndex(i));
    std::sort(banners.begin(), banners.end(), [](const BannerMst* a, const BannerMst* b) {
        return SortableObject::less(a, b);
    });
    GenericArray<BannerMst*>* sorted = GenericArray<BannerMst*>::createWithCapacity(read->count());
    for (BannerMst* banner : banners)
        sorted->addObject(banner);
    return sorted;
}

std::vector<int> BannerMstList::getBannerIds() const
{
    std::vector<int> ids;
    ids.reserve(index.size());
    for (const auto& entry : index)
        ids.push_back(entry.first);
    return ids;
}
