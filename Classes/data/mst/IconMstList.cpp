#include "Classes/data/mst/IconMstList.h"

#include <cstdlib>
#include <cstring>

IconMstList* IconMstList::shared()
{
    static IconMstList* list = new IconMstList();
    return list;
}

const char* IconMstList::getMstKey()
{
    return "F_ICON_MST";
}

const char* IconMstList::getFileName()
{
    return "VJ3FUp3i";
}

const char* IconMstList::getDecodeKey()
{
    return "F_ICON_MST";
}

ResponseData* IconMstList::createResponse()
{
    return new IconMstResponse();
}

std::string IconMstList::getIconName(int iconId) const
{
    engine::CCString* name = objectForKey(iconId);
    return name != nullptr ? name->m_sString : std::string();
}

void IconMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    if (option == 0) IconMstList::shared()->removeAllObjects();
}

bool IconMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    if (fieldIndex == 0) {
        iconId = 0;
        hasName = false;
        name.clear();
    }
    if (std::strcmp(key, "0HUPxDf1") == 0) {
        iconId = std::atoi(value);
    } else if (std::strcmp(key, "qtkvrS60") == 0) {
        hasName = true;
        name = value;
    }
    if (last && hasName) IconMstList::shared()->setObject(engine::CCString::create(name), iconId);
    return true;
}
