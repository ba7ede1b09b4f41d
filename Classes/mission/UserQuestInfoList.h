#pragma once
// The player's quest and sub-quest records, in the least form the map, quest and switch
// requests need: which quests the player has, and per sub-quest whether this update completes
// it, its switch targets and its two progress numbers.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

struct UserQuestSubInfo {
    int questId = 0;
    int subQuestId = 0;
    // What the completion test answers for this record.
    bool completes = false;
    std::vector<int> targetSwitchIds;
    int progress1 = 0;
    int progress2 = 0;

    // Whether the record counts as completed by an update of the given arguments.
    bool isCompleted(int step, bool missionUpdate) const
    {
        (void)step;
        (void)missionUpdate;
        return completes;
    }
    // The record's targets for its sub-quest, as switch ids.
    const std::vector<int>& getTargets() const { return targetSwitchIds; }
    std::string getProgressText() const { return std::to_string(progress1) + ":" + std::to_string(progress2); }
};

class UserQuestSubInfoList {
public:
    static UserQuestSubInfoList* shared();
    UserQuestSubInfo* find(int questId, int subQuestId);
    void add(const UserQuestSubInfo& record) { records[{record.questId, record.subQuestId}] = record; }
    void clear() { records.clear(); }

private:
    UserQuestSubInfoList() = default;
    std::map<std::pair<int, int>, UserQuestSubInfo> records;
};
