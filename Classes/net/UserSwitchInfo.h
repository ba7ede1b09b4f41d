#pragma once
// The player's switches (story, map and event progress): per switch group the text of
// hexadecimal flag digits the server sends (BitDataBase), keyed by the group key that the
// switch master gives each switch id together with its bit index. Switches turned on here and
// not yet confirmed by the server are kept in a pending set (the changed-switch set), so that an answer carrying the
// server's older texts cannot undo them. Main thread only.

#include "Classes/data/BitDataBase.h"
#include "Classes/data/GenericDictionary.h"
#include "Classes/data/SortedIntArray.h"

#include <string>

// The changed-switch set, as the map and mission code call the pending set: the same set.
using ChangedSwitchSet = SortedIntArray;

class UserSwitchInfo : public GenericDictionary<int, BitDataBase*> {
public:
    static UserSwitchInfo* shared();
    // The switch ids turned on locally since the last answer that confirmed them.
    static SortedIntArray* getPendingSwitches();
    static ChangedSwitchSet* getChangedSwitchSet() { return getPendingSwitches(); }

    // An id without a master record is off.
    bool isSwitchOn(int id);
    bool isSwitchOff(int id) { return !isSwitchOn(id); }
    // True when the flag changed; an id without a master record cannot be changed. Turning on
    // adds the id to the pending set when it changed; turning off removes it.
    bool turnOnSwitch(int id);
    bool turnOffSwitch(int id);
    // A comma-separated list of ids: "" is false, "0" true (no condition), else every switch
    // must be on.
    bool areSwitchesOn(const std::string& list);
    // Turns off every listed switch; true only when each of them changed.
    bool turnOffSwitches(const std::string& list);
    // Turns on every listed switch in order; true only when each of them changed ("" is true).
    bool turnOnSwitchList(const std::string& list);
    // Whether a pending switch belongs to a group the switch report carries (a type-0 group):
    // the map reports its progress to the server only then (or when its logs hold entries).
    static bool hasPendingTypeZeroSwitch();
    // Whether the switch report carries the switch: it has a master record whose group is of
    // type 0.
    static bool isReportedSwitch(int id);
    // The home screen's check: the master has switch 10000155 and it is off.
    bool isHomeCheckSwitchOff();

    // The player's flags of a group, created empty (and kept) when the group has none yet.
    BitDataBase* getBits(int groupKey) { return group(groupKey, true); }
    // The same under the names other parts of the game use.
    BitDataBase* groupFor(int groupKey) { return getBits(groupKey); }
    BitDataBase* getGroup(int groupKey) { return getBits(groupKey); }
    // The text of a group; "" when it has none.
    std::string getGroupText(int groupKey);
    // Replaces the text of a group (creating the group).
    void setGroupText(int groupKey, const std::string& text);
    // Turns every pending switch on again.
    void reapplyPendingSwitches();
    // Tests and the title flow: no groups, nothing pending.
    void clearAll();

private:
    // The group's holder, created empty when `create` and missing.
    BitDataBase* group(int groupKey, bool create);
};
