#include "Classes/mission/UserQuestSubInfoList.h"

UserQuestSubInfoList* UserQuestSubInfoList::shared()
{
    static UserQuestSubInfoList* list = new UserQuestSubInfoList();
    return list;
}

UserQuestSubInfo* UserQuestSubInfoList::find(int questId, int subQuestId)
{
    const auto it = records.find({questId, subQuestId});
    return it == records.end() ? nullptr : &it->second;
}
