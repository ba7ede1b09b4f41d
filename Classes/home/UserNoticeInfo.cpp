#include "Classes/home/UserNoticeInfo.h"

#include "Classes/util/CollectionHelpers.h"

UserNoticeInfo* UserNoticeInfo::create(int id)
{
    auto* notice = new UserNoticeInfo();
    notice->m_id = id;
    notice->autorelease();
    return notice;
}

UserNoticeInfo* findNoticeById(engine::CCArray* notices, int id)
{
    return findObjectById<UserNoticeInfo>(notices, id, [](UserNoticeInfo* notice) { return notice->getId(); });
}
