#include "Classes/mission/UserQuestInfoList.h"

UserQuestInfoList* UserQuestInfoList::shared()
{
    static UserQuestInfoList* list = new UserQuestInfoList();
    return list;
}
