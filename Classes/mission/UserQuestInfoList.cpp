#include "Classes/mission/UserQuestInfoList.h"

UserQuestInfoList* UserQuestInfoList::shared()
{
    static UserQuestInfoList* list = new UserQuestInfoList();
    return list;
}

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
