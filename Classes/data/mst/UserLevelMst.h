#pragma once
// One team level of "F_TEAM_LV_MST": the level, the experience total it needs, the energy and
// fourteen further values a team has at that level.

#include "engine/CCObject.h"

class UserLevelMst : public engine::CCObject {
public:
    static constexpr int kFieldCount = 17;
    // The row key of each field in field order: level, exp, energy, then values 1 to 14.
    static const char* const kFieldKeys[kFieldCount];

    UserLevelMst() = default;

    int getLevel() const { return fields[0]; }
    void setLevel(int value) { fields[0] = value; }
    int getExp() const { return fields[1]; }
    void setExp(int value) { fields[1] = value; }
    int getEnergy() const { return fields[2]; }
    void setEnergy(int value) { fields[2] = value; }
    // Values 1 to 14; 0 for any other number.
    int getLevelValue(int number) const;
    void setLevelValue(int number, int value);

    // Field `index` (0 to 16) in field order; other indexes are ignored.
    void setField(int index, int value);

private:
    int fields[kFieldCount] = {};
};
