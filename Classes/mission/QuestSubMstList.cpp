#include "Classes/mission/QuestSubMstList.h"

QuestSubMstList* QuestSubMstList::shared()
{
    static QuestSubMstList* list = new QuestSubMstList();
    return list;
}

std::vector<const QuestSubMst*> QuestSubMstList::getSubQuests(int questId) const
{
    std::vector<const QuestSubMst*> found;
    for (const QuestSubMst& subQuest : subQuests)
        if (subQuest.questId == questId) found.push_back(&subQuest);
    return found;
}

const QuestSubMst* QuestSubMstList::find(int questId, int subQuestId) const
{
    for (const QuestSubMst& subQuest : subQuests)
        if (subQuest.questId == questId && subQuest.subQuestId == subQuestId) return &subQuest;
    return nullptr;
}

const QuestSubMst* QuestSubMstList::findNext(int questId, int subQuestId) const
{
    const std::vector<const QuestSubMst*> list = getSubQuests(questId);
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i]->subQuestId == subQuestId) return list[i + 1];
    return nullptr;
}
