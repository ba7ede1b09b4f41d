#include "Classes/net/UserTempOperationSwitchInfo.h"

#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/net/UserSwitchInfo.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"

namespace {
UserTempOperationSwitchInfo* g_userTempOperationSwitchInfo = nullptr;
} // namespace

UserTempOperationSwitchInfo* UserTempOperationSwitchInfo::shared()
{
    if (!g_userTempOperationSwitchInfo)
        g_userTempOperationSwitchInfo = new UserTempOperationSwitchInfo();
    return g_userTempOperationSwitchInfo;
}

bool UserTempOperationSwitchInfo::hasShared()
{
    return g_userTempOperationSwitchInfo != nullptr;
}

UserTempOperationSwitchInfo::UserTempOperationSwitchInfo() : m_saved(new engine::CCDictionary()) {}

void UserTempOperationSwitchInfo::saveGroupOf(int id)
{
    const SwitchMst* record = SwitchMstList::shared()->getSwitch(id);
    if (record == nullptr || m_saved->objectForIntKey(record->groupKey) != nullptr) return;
    m_saved->setObjectForIntKey(engine::CCString::create(UserSwitchInfo::shared()->getGroupText(record->groupKey)),
                                record->groupKey);
}

bool UserTempOperationSwitchInfo::turnOnSwitch(int id)
{
    saveGroupOf(id);
    return UserSwitchInfo::shared()->turnOnSwitch(id);
}

bool UserTempOperationSwitchInfo::turnOffSwitch(int id)
{
    saveGroupOf(id);
    return UserSwitchInfo::shared()->turnOffSwitch(id);
}

void UserTempOperationSwitchInfo::restore()
{
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_saved, element)
    {
        auto* text = static_cast<engine::CCString*>(element->getObject());
        UserSwitchInfo::shared()->setGroupText(static_cast<int>(element->getIntKey()), text->getCString());
    }
    m_saved->removeAllObjects();
}

void UserTempOperationSwitchInfo::discard()
{
    m_saved->removeAllObjects();
}

unsigned int UserTempOperationSwitchInfo::savedGroupCount() const
{
    return m_saved->count();
}
