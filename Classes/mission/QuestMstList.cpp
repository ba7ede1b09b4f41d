#include "Classes/mission/QuestMstList.h"

QuestMstList* QuestMstList::shared()
{
    static QuestMstList* list = new QuestMstList();
    return list;
}

const QuestMst* QuestMstList::find(int questId) const
{
    for (const QuestMst& quest : quests)
        if (quest.questId == questId) return &quest;
    return nullptr;
}
