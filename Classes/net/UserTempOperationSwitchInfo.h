#pragma once
// The switch overlay of a replay: a replay changes the player's switches as a first play
// would, and afterwards the groups it touched are written back as they were (or the changes
// are kept). Each group's text is saved once, before the first change to it.

#include "engine/CCObject.h"

namespace engine {
class CCDictionary;
}

class UserTempOperationSwitchInfo : public engine::CCObject {
public:
    static UserTempOperationSwitchInfo* shared();
    // Whether the accessor has made the instance yet.
    static bool hasShared();

    // Saves the group of the switch (once), then turns the switch on or off.
    bool turnOnSwitch(int id);
    bool turnOffSwitch(int id);
    // Writes every saved text back into its group and forgets them.
    void restore();
    // Forgets the saved texts; the changes stay.
    void discard();
    unsigned int savedGroupCount() const;

private:
    UserTempOperationSwitchInfo();
    void saveGroupOf(int id);

    // Group key -> CCString of the group's text before the replay changed it.
    engine::CCDictionary* m_saved = nullptr;
};
