#include "Classes/item/UserItemInfoResponseMerge.h"

#include "Classes/item/UserItemInfo.h"
#include "Classes/item/UserItemInfoListCommon.h"
#include "Classes/net/ResponseTagTable.h"

bool UserItemInfoResponseMerge::mergeItem(const std::string& item)
{
    startReading(item, ":");
    const int id = nextInt();
    const int count = nextInt();
    if (count <= 0) return false;
    UserItemInfo* record = createRecord();
    record->setItemId(id);
    record->setCount(count);
    addRecord(record);
    record->release();
    return true;
}

UserItemInfo* UserItemInfoResponseMerge::createRecord()
{
    return new UserItemInfo();
}

void UserItemInfoResponseMerge::addRecord(UserItemInfo* record)
{
    UserItemInfoList::shared()->addObject(record);
}

void UserItemInfoResponseMerge::registerTag()
{
    ResponseTagTable::registerFactory("UserItemInfoResponseMerge",
                                      [](const ResponseTagRow&, bool) -> ResponseData* { return new UserItemInfoResponseMerge(); });
}
