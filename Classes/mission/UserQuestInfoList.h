#pragma once
// The player's quest records, in the least form the quest requests need: which quests the
// player has.

#include <set>

class UserQuestInfoList {
public:
    static UserQuestInfoList* shared();
    bool hasQuest(int questId) const { return questIds.count(questId) != 0; }
    void addQuest(int questId) { questIds.insert(questId); }
    void clear() { questIds.clear(); }

private:
    UserQuestInfoList() = default;
    std::set<int> questIds;
};
