#include "Classes/data/mst/CaptureMstList.h"

#include "Classes/util/text/JsonMapString.h"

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
