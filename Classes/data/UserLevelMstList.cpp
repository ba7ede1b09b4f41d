#include "Classes/data/UserLevelMstList.h"

#include <cstdlib>
#include <cstring>

UserLevelMstList::UserLevelMstList()
{
    init();
}

UserLevelMstList* UserLevelMstList::shared()
{
    static UserLevelMstList* list = new UserLevelMstList();
    return list;
}

const char* UserLevelMstList::getMstKey()
{
    return "F_TEAM_LV_MST";
}

const char* UserLevelMstList::getFileName()
{
    return "NCPTw2p0";
}

const char* UserLevelMstList::getDecodeKey()
{
    return "F_TEAM_LV_MST";
}

ResponseData* UserLevelMstList::createResponse()
{
    return new UserLevelMstResponse();
}

UserLevelMst* UserLevelMstList::getLevelMst(int level) const
{
    for (unsigned int i = 0; i < count(); ++i) {
        UserLevelMst* row = objectAtIndex(i);
        if (row->getLevel() == level) return row;
    }
    return nullptr;
}

int UserLevelMstList::getTotalExp(int level) const
{
    UserLevelMst* row = getLevelMst(level);
    return row != nullptr ? row->getExp() : -1;
}

void UserLevelMstList::setTotalExp(int level, int totalExp)
{
    UserLevelMst* row = getLevelMst(level);
    if (row == nullptr) {
        row = new UserLevelMst();
        row->setLevel(level);
        addObject(row);
        row->release();
    }
    row->setExp(totalExp);
}

void UserLevelMstList::clear()
{
    removeAllObjects();
}

void UserLevelMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    if (option == 0) UserLevelMstList::shared()->clear();
}

bool UserLevelMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    UserLevelMst* row = rowRecord(fieldIndex);
    for (int i = 0; i < UserLevelMst::kFieldCount; ++i) {
        if (std::strcmp(key, UserLevelMst::kFieldKeys[i]) == 0) row->setField(i, std::atoi(value));
    }
    if (last) {
        UserLevelMstList::shared()->addObject(row);
        endRow();
    }
    return true;
}
