#include "Classes/data/mst/CaptureMstList.h"

#include "Classes/util/text/JsonMapString.h"

#include <algorithm>
#include <vector>

CaptureMstList::CaptureMstList() : SeekableMstGroupedList("7vP5FOtq", "qo3PECw6") {}

CaptureMstList* CaptureMstList::shared()
{
    static CaptureMstList* list = new CaptureMstList();
    return list;
}

const char* CaptureMstList::getMstKey()
{
    return "F_CAPTURE_MST";
}

const char* CaptureMstList::getFileName()
{
    return "09cZnmeE";
}

const char* CaptureMstList::getDecodeKey()
{
    return "F_CAPTURE_MST";
}

void CaptureMstList::setupObject(CaptureMst* capture, const picojson::object& row)
{
    capture->setId(getJsonMapInt(nullptr, "7vP5FOtq", row));
    capture->setParentId(getJsonMapInt(nullptr, "qo3PECw6", row));
    capture->setText(getJsonMapString(nullptr, "v7aU2jer", row));
    capture->setNumber(getJsonMapInt(nullptr, "Z0EN6jSh", row));
}

GenericArray<CaptureMst*>* CaptureMstList::getCaptures(int parentId)
{
    return getObjects(getGroupIds(parentId));
}

GenericArray<CaptureMst*>* CaptureMstList::getCapturesOfMission(int missionId)
{
    if (!hasGroup(missionId)) return nullptr;
    GenericArray<CaptureMst*>* captures = getCaptures(missionId);
    std::vector<CaptureMst*> sorted;
    for (unsigned int i = 0; i < captures->count(); ++i) sorted.push_back(captures->objectAtIndex(i));
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CaptureMst* a, const CaptureMst* b) { return a->getNumber() < b->getNumber(); });
    GenericArray<CaptureMst*>* result = GenericArray<CaptureMst*>::createWithCapacity(captures->count());
    for (CaptureMst* capture : sorted) result->addObject(capture);
    return result->count() > 0 ? result : nullptr;
}
