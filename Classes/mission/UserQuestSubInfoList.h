#pragma once
// The player's sub-quest records, in the least form the map update needs: per sub-quest
// whether this update completes it, its switch targets and its two progress numbers.

#include <map>
#include <string>
#include <utility>
#include <vector>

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
