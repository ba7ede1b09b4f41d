#pragma once
// The player's team record. For now only the level and the total experience, which the
// experience texts read; the currencies and counters come with the team-info response.

#include "engine/CCObject.h"

class UserTeamInfo : public engine::CCObject {
public:
    // The one team record, made on first use.
    static UserTeamInfo* shared();

    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int level) { m_level = level; }
    virtual int getExp() const { return m_exp; }
    virtual void setExp(int exp) { m_exp = exp; }

private:
    UserTeamInfo() = default;

    // A new player starts at level 1, as after the title flow's reset.
    int m_level = 1;
    int m_exp = 0;
};
