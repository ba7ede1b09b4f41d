#pragma once
// The per-turn best values of the play records, in three counter tables by counter name. The
// third table holds the turn records that trophies read by name.

#include "Classes/util/PlayRecordCounters.h"
#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCDictionary;
}

class ArchieveTurnMaxResultInfo : public engine::CCObject {
public:
    // The shared record, made on first use.
    static ArchieveTurnMaxResultInfo* shared();
    static ArchieveTurnMaxResultInfo* create();
    // Creates the three empty counter tables.
    bool init();
    ~ArchieveTurnMaxResultInfo() override;

    engine::CCDictionary* getFirstTable() const { return m_first; }
    engine::CCDictionary* getSecondTable() const { return m_second; }
    engine::CCDictionary* getThirdTable() const { return m_third; }

    // The first table.
    int getCounter(const std::string& name) const { return ::getCounter(m_first, name); }
    void setCounter(const std::string& name, int value) { ::setCounter(m_first, name, value); }
    void setCounterClamped(const std::string& name, int value) { ::setCounterClamped(m_first, name, value); }
    void raiseCounter(const std::string& name, int value) { ::raiseCounter(m_first, name, value); }
    void addToCounter(const std::string& name, int amount) { ::addToCounter(m_first, name, amount); }
    void storeObject(const std::string& name, engine::CCObject* object) { ::storeObject(m_first, name, object); }
    bool storeObjectForIntKey(int key, engine::CCObject* object) { return ::storeObjectForIntKey(m_first, key, object); }

    // The second and third tables.
    int getSecondCounter(const std::string& name) const { return ::getCounter(m_second, name); }
    void setSecondCounter(const std::string& name, int value) { ::setCounter(m_second, name, value); }
    void setThirdCounter(const std::string& name, int value) { ::setCounter(m_third, name, value); }

    // "MAX_DAMAGE_TURN" and "MAX_CHAIN_TURN" of the third table; 0 when not recorded.
    int getMaxDamageTurn() const { return ::getCounter(m_third, "MAX_DAMAGE_TURN"); }
    int getMaxChainTurn() const { return ::getCounter(m_third, "MAX_CHAIN_TURN"); }

private:
    engine::CCDictionary* m_first = nullptr;   // retained
    engine::CCDictionary* m_second = nullptr;  // retained
    engine::CCDictionary* m_third = nullptr;   // retained
};
