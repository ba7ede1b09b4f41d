#include "Classes/unit/UserEquipItemInfoResponseMerge.h"

#include "Classes/item/UserItemInfoListCommon.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/unit/UserEquipItemInfo.h"

UserItemInfo* UserEquipItemInfoResponseMerge::createRecord()
{
    return new UserEquipItemInfo();
}

void UserEquipItemInfoResponseMerge::addRecord(UserItemInfo* record)
{
    UserEquipItemInfoList::shared()->addObject(static_cast<UserEquipItemInfo*>(record));
}

void UserEquipItemInfoResponseMerge::registerTag()
{
    ResponseTagTable::registerFactory("UserEquipItemInfoResponseMerge",
                                      [](const ResponseTagRow&, bool) -> ResponseData* { return new UserEquipItemInfoResponseMerge(); });
}
