#pragma once
// The player's current choices that the server keeps: the home-screen background and the party
// deck of each play mode. Filled by UserActualInfoResponse (tag "8PEB5o7G"); the party-deck
// edit request sends the values back under the same keys.

#include "engine/CCObject.h"

class UserActualInfo : public engine::CCObject {
public:
    static UserActualInfo* shared();

    virtual int getHomeBackgroundId() const { return m_homeBackgroundId; }
    virtual void setHomeBackgroundId(int value) { m_homeBackgroundId = value; }
    virtual int getPartyDeckId() const { return m_partyDeckId; }
    virtual void setPartyDeckId(int value) { m_partyDeckId = value; }
    virtual int getSecondDeckId() const { return m_secondDeckId; }
    virtual void setSecondDeckId(int value) { m_secondDeckId = value; }
    // The party deck while no colosseum deck is chosen (a negative value).
    virtual int getColosseumDeckId() const { return m_colosseumDeckId < 0 ? m_partyDeckId : m_colosseumDeckId; }
    virtual void setColosseumDeckId(int value) { m_colosseumDeckId = value; }
    virtual int getRankingDeckId() const { return m_rankingDeckId; }
    virtual void setRankingDeckId(int value) { m_rankingDeckId = value; }

private:
    UserActualInfo() = default;

    int m_homeBackgroundId = 0;
    int m_partyDeckId = 0;
    int m_secondDeckId = 0;
    int m_colosseumDeckId = 0;
    int m_rankingDeckId = 0;
};
