#pragma once
// The player's team values: level and experience, gil, friend points, energy with its recovery
// timer, the colosseum and event orbs (recovering counters owned by the record), further team
// counters and the team's message. Filled by UserTeamInfoResponse (tag "3oU9Ktb7"); screens
// read and change it. Main thread only.

#include "Classes/net/UserPointBase.h"
#include "engine/CCObject.h"

#include <cstdint>
#include <string>

class UserTeamInfo : public engine::CCObject {
public:
    // The one team record, made on first use.
    static UserTeamInfo* shared();

    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int level) { m_level = level; }
    virtual int getExp() const { return m_exp; }
    virtual void setExp(int exp) { m_exp = exp; }
    virtual int getGil() const { return m_gil; }
    virtual void setGil(int value) { m_gil = value; }
    virtual int getFriendPoints() const { return m_friendPoints; }
    virtual void setFriendPoints(int value) { m_friendPoints = value; }
    virtual int getEnergy() const { return m_energy; }
    virtual void setEnergy(int value) { m_energy = value; }
    virtual int getMaxEnergy() const { return m_maxEnergy; }
    virtual void setMaxEnergy(int value) { m_maxEnergy = value; }
    virtual int getEnergyRemainSeconds() const { return m_energyRemainSeconds; }
    virtual void setEnergyRemainSeconds(int value) { m_energyRemainSeconds = value; }
    virtual std::int64_t getEnergyUpdatedAt() const { return m_energyUpdatedAt; }
    virtual void setEnergyUpdatedAt(std::int64_t value) { m_energyUpdatedAt = value; }
    virtual UserPointBase* getColosseumOrbs() { return &m_colosseumOrbs; }
    virtual int getTeamValue1() const { return m_teamValue1; }
    virtual void setTeamValue1(int value) { m_teamValue1 = value; }
    virtual int getTeamValue2() const { return m_teamValue2; }
    virtual void setTeamValue2(int value) { m_teamValue2 = value; }
    virtual int getTeamValue3() const { return m_teamValue3; }
    virtual void setTeamValue3(int value) { m_teamValue3 = value; }
    virtual int getTeamValue4() const { return m_teamValue4; }
    virtual void setTeamValue4(int value) { m_teamValue4 = value; }
    virtual int getTeamValue5() const { return m_teamValue5; }
    virtual void setTeamValue5(int value) { m_teamValue5 = value; }
    virtual int getTeamValue6() const { return m_teamValue6; }
    virtual void setTeamValue6(int value) { m_teamValue6 = value; }
    virtual UserPointEventOrb* getEventOrbs() { return &m_eventOrbs; }
    virtual int getTeamValue7() const { return m_teamValue7; }
    virtual void setTeamValue7(int value) { m_teamValue7 = value; }
    // The stored message; the default-message key gives the localised default text.
    virtual std::string getTeamMessage() const;
    virtual void setTeamMessage(const std::string& value) { m_teamMessage = value; }
    virtual int getTeamValue8() const { return m_teamValue8; }
    virtual void setTeamValue8(int value) { m_teamValue8 = value; }

    // gil + amount, at most "GIL_POSSESSION_LIMIT"; false when the sum was over the limit.
    bool addGil(int amount);
    // gil - amount, at least 0.
    void subtractGil(int amount);
    // energy + amount, at most "ENERGY_POSSESSION_LIMIT" (it may pass the maximum energy);
    // false when the sum was over the limit.
    bool addEnergy(int amount);
    // Advances the energy to the device clock with the recovering-counter rule.
    void updateEnergy();
    // What the title flow's reset leaves: level 1, the counters and the message cleared.
    void reset();

    // The message the team has while the player wrote none; shown in the display language.
    static constexpr const char* kDefaultMessageKey = "USER_TEAM_INFO_DEFAULT_MSG";

private:
    UserTeamInfo() = default;

    // A new player starts at level 1, as after the title flow's reset.
    int m_level = 1;
    int m_exp = 0;
    int m_gil = 0;
    int m_friendPoints = 0;
    int m_energy = 0;
    int m_maxEnergy = 0;
    int m_energyRemainSeconds = 0;
    std::int64_t m_energyUpdatedAt = 0;
    UserPointBase m_colosseumOrbs{1};
    int m_teamValue1 = 0;
    int m_teamValue2 = 0;
    int m_teamValue3 = 0;
    int m_teamValue4 = 0;
    int m_teamValue5 = 0;
    int m_teamValue6 = 0;
    UserPointEventOrb m_eventOrbs;
    int m_teamValue7 = 0;
    std::string m_teamMessage;
    int m_teamValue8 = 0;
};
