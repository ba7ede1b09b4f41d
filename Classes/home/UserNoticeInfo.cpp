#include "Classes/home/UserNoticeInfo.h"

#include "Classes/net/ResponseTagTable.h"
#include "Classes/util/CollectionHelpers.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <cstdlib>
#include <cstring>

UserNoticeInfo* UserNoticeInfo::create(int groupId, const std::string& readFlags)
{
    auto* info = new UserNoticeInfo();
    info->m_groupId = groupId;
    info->m_readFlags = readFlags;
    info->autorelease();
    return info;
}

bool UserNoticeInfo::isFlagSet(int index) const
{
    return !m_readFlags.empty() && isHexFlagSet(m_readFlags, index);
}

UserNoticeInfoList* UserNoticeInfoList::shared()
{
    static UserNoticeInfoList* list = new UserNoticeInfoList();
    return list;
}

UserNoticeInfoList::UserNoticeInfoList() : m_infos(GenericArray<UserNoticeInfo*>::create())
{
    m_infos->retain();
}

UserNoticeInfoList::~UserNoticeInfoList()
{
    m_infos->release();
}

void UserNoticeInfoList::setInfo(UserNoticeInfo* info)
{
    if (!info)
        return;
    for (unsigned int i = 0; i < m_infos->count(); ++i) {
        if (m_infos->objectAtIndex(i)->getGroupId() == info->getGroupId()) {
            m_infos->insertObject(info, i);
            m_infos->removeObjectAtIndex(i + 1);
            return;
        }
    }
    m_infos->addObject(info);
}

bool UserNoticeInfoList::isRead(int groupId, int flagIndex) const
{
    for (unsigned int i = 0; i < m_infos->count(); ++i) {
        const UserNoticeInfo* info = m_infos->objectAtIndex(i);
        if (info->getGroupId() == groupId && info->isFlagSet(flagIndex))
            return true;
    }
    return false;
}

void UserNoticeInfoList::clear()
{
    m_infos->removeAllObjects();
}

UserNoticeInfoResponse::~UserNoticeInfoResponse()
{
    if (m_info)
        m_info->release();
}

bool UserNoticeInfoResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    if (fieldIndex == 0 || !m_info) {
        if (m_info)
            m_info->release();
        m_info = UserNoticeInfo::create(0);
        m_info->retain();
    }
    if (std::strcmp(key, "Gs6BT8n5") == 0)
        m_info->setGroupId(std::atoi(value));
    else if (std::strcmp(key, "goAiX84L") == 0)
        m_info->setReadFlags(value);
    if (last) {
        UserNoticeInfoList::shared()->setInfo(m_info);
        m_info->release();
        m_info = nullptr;
    }
    return true;
}

void UserNoticeInfoResponse::registerTag()
{
    ResponseTagTable::registerFactory("UserNoticeInfoResponse",
                                      [](const ResponseTagRow&, bool) -> ResponseData* { return new UserNoticeInfoResponse(); });
}

UserNoticeInfo* findNoticeById(engine::CCArray* notices, int groupId)
{
    return findObjectById<UserNoticeInfo>(notices, groupId,
                                          [](UserNoticeInfo* notice) { return notice->getGroupId(); });
}
