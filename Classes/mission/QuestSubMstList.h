#pragma once
// The sub-quests of the quests in table order, in the least form the map update needs.

#include <string>
#include <vector>

struct QuestSubMst {
    int questId = 0;
    int subQuestId = 0;
    std::string startSwitchList;
    std::string switchList;
    // 3: the targets are switches.
    int targetKind = 0;
};

class QuestSubMstList {
public:
    static QuestSubMstList* shared();
    // The sub-quests of the quest, in order.
    std::vector<const QuestSubMst*> getSubQuests(int questId) const;
    const QuestSubMst* find(int questId, int subQuestId) const;
    // The sub-quest that follows (questId, subQuestId) in its quest; null for the last one.
    const QuestSubMst* findNext(int questId, int subQuestId) const;
    void add(const QuestSubMst& subQuest) { subQuests.push_back(subQuest); }
    void clear() { subQuests.clear(); }

private:
    QuestSubMstList() = default;
    std::vector<QuestSubMst> subQuests;
};
