#include "Classes/data/ResourceVersionMstLocalizeList.h"

ResourceVersionMstLocalizeList* ResourceVersionMstLocalizeList::shared()
{
    static ResourceVersionMstLocalizeList* table = new ResourceVersionMstLocalizeList();
    return table;
}

const char* ResourceVersionMstLocalizeList::getMstKey()
{
    return "F_RESOURCE_VERSION_MST_LOCALIZE";
}

const char* ResourceVersionMstLocalizeList::getFileName()
{
    return "A1L1GlaQ";
}

const char* ResourceVersionMstLocalizeList::getDecodeKey()
{
    return "F_RESOURCE_VERSION_MST_LOCALIZE";
}

ResourceVersionMstLocalizeBase* ResourceVersionMstLocalizeList::createRecord()
{
    return ResourceVersionMstLocalize::create();
}

const char* ResourceVersionMstLocalizeList::getIdKey()
{
    return "9ZCEWn0z";
}
