#include "Classes/net/UserSwitchInfoResponse.h"

#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/UserState.h"
#include "Classes/net/UserSwitchInfo.h"

#include <cstdlib>
#include <cstring>

UserSwitchInfoResponse::~UserSwitchInfoResponse()
{
    if (m_holder != nullptr) m_holder->release();
}

bool UserSwitchInfoResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    if (fieldIndex == 0) {
        if (m_holder != nullptr) m_holder->release();
        m_holder = new BitDataBase();
        m_groupKey = 0;
    }
    const char* text = value ? value : "";
    if (std::strcmp(key, "5opcUT9t") == 0) {
        m_groupKey = std::atoi(text);
    } else if (std::strcmp(key, "juA0Z4m7") == 0) {
        m_holder->setBits(text);
    }
    if (last) {
        UserSwitchInfo::shared()->setObject(m_holder, m_groupKey);
        m_holder->release();
        m_holder = nullptr;
    }
    return true;
}

void UserSwitchInfoResponse::onParseEnd()
{
    UserState* state = UserState::shared();
    if (!state->getSwitchSyncPending()) return;
    UserSwitchInfo::shared()->reapplyPendingSwitches();
    state->setSwitchSyncPending(false);
}

void UserSwitchInfoResponse::registerTag()
{
    ResponseTagTable::registerFactory("UserSwitchInfoResponse", [](const ResponseTagRow& row, bool) -> ResponseData* {
        return new UserSwitchInfoResponse(row.valueCount > 0 ? row.values[0] : 0);
    });
}
