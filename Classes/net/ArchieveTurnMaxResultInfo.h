#pragma once
// The per-turn best values of the play records, in three counter tables by counter name. The
// counter operations of the base work on the first table; the third holds the turn records that
// trophies read by name.

#include "Classes/net/PlayRecordInfo.h"

class ArchieveTurnMaxResultInfo : public PlayRecordInfo {
public:
    // The shared record, made on first use.
    static ArchieveTurnMaxResultInfo* shared();
    static ArchieveTurnMaxResultInfo* create() { return createRecord<ArchieveTurnMaxResultInfo>(); }
    // Creates the three empty counter tables.
    bool init() override;
    ~ArchieveTurnMaxResultInfo() override;

    engine::CCDictionary* getFirstTable() const { return getCounterTable(); }
    engine::CCDictionary* getSecondTable() const { return m_second; }
    engine::CCDictionary* getThirdTable() const { return m_third; }

    // The second and third tables.
    int getSecondCounter(const std::string& name) const { return ::getCounter(m_second, name); }
    void setSecondCounter(const std::string& name, int value) { ::setCounter(m_second, name, value); }
    void setThirdCounter(const std::string& name, int value) { ::setCounter(m_third, name, value); }

    // "MAX_DAMAGE_TURN" and "MAX_CHAIN_TURN" of the third table; 0 when not recorded.
    int getMaxDamageTurn() const { return ::getCounter(m_third, "MAX_DAMAGE_TURN"); }
    int getMaxChainTurn() const { return ::getCounter(m_third, "MAX_CHAIN_TURN"); }

private:
    engine::CCDictionary* m_second = nullptr;  // retained
    engine::CCDictionary* m_third = nullptr;   // retained
};
