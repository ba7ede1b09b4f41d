#include "Classes/unit/UserMateriaInfoResponseMerge.h"

#include "Classes/item/UserItemInfoListCommon.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/unit/UserMateriaInfo.h"

UserItemInfo* UserMateriaInfoResponseMerge::createRecord()
{
    return new UserMateriaInfo();
}

void UserMateriaInfoResponseMerge::addRecord(UserItemInfo* record)
{
    UserMateriaInfoList::shared()->addObject(static_cast<UserMateriaInfo*>(record));
}

void UserMateriaInfoResponseMerge::registerTag()
{
    ResponseTagTable::registerFactory("UserMateriaInfoResponseMerge",
                                      [](const ResponseTagRow&, bool) -> ResponseData* { return new UserMateriaInfoResponseMerge(); });
}
