#include "Classes/data/ResourceMapVersionMstLocalizeList.h"

ResourceMapVersionMstLocalizeList* ResourceMapVersionMstLocalizeList::shared()
{
    static ResourceMapVersionMstLocalizeList* table = new ResourceMapVersionMstLocalizeList();
    return table;
}

const char* ResourceMapVersionMstLocalizeList::getMstKey()
{
    return "F_RESOURCE_MAP_VERSION_MST_LOCALIZE";
}

const char* ResourceMapVersionMstLocalizeList::getFileName()
{
    return "YIgCpDKW";
}

const char* ResourceMapVersionMstLocalizeList::getDecodeKey()
{
    return "F_RESOURCE_MAP_VERSION_MST_LOCALIZE";
}

ResourceVersionMstLocalizeBase* ResourceMapVersionMstLocalizeList::createRecord()
{
    return ResourceMapVersionMstLocalize::create();
}

const char* ResourceMapVersionMstLocalizeList::getIdKey()
{
    return "Xtg01gcC";
}
