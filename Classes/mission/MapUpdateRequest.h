#pragma once
// The base of the map-update requests: the common groups, the subclass's own group, then the
// quest group with the quest text, the progress text and the switch list. Every switch id it
// reports leaves the pending set, so that it is not reported twice.

#include "Classes/net/requests/BaseRequest.h"

#include <string>

struct UserQuestSubInfo;

class MapUpdateRequest : public BaseRequest {
public:
    MapUpdateRequest() = default;

    void buildParams() override;
    // 1 for the mission update request.
    virtual int getUpdateKind() = 0;
    virtual void buildOwnParams() = 0;

    void setQuest(int questId, int subQuestId);
    int getQuestId() const { return questId; }
    int getSubQuestId() const { return subQuestId; }
    bool isQuestCleared() const { return questCleared; }

    // Adds the ids of a comma-separated list ("" and "0" add nothing).
    static void addSwitchList(std::string& list, const std::string& text);
    // Appends the id when its switch exists and is reported, and takes it out of the pending set.
    static void addSwitch(std::string& list, int id);

protected:
    void addQuestGroup();

private:
    std::string buildSwitchList();

    int questId = 0;
    int subQuestId = 0;
    bool questCleared = false;
    // Not owned.
    UserQuestSubInfo* questSubInfo = nullptr;
};
