#pragma once
// The play record of a mission or event: its counters by name (upper-case names such as
// "MAX_DAMAGE_TURN"), which trophies and event results read.

#include "Classes/util/PlayRecordCounters.h"
#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCDictionary;
}

class ArchieveResultInfo : public engine::CCObject {
public:
    static ArchieveResultInfo* create();
    // Creates the empty counter table.
    bool init();
    ~ArchieveResultInfo() override;

    engine::CCDictionary* getCounterTable() const { return m_counters; }

    int getCounter(const std::string& name) const { return ::getCounter(m_counters, name); }
    void setCounter(const std::string& name, int value) { ::setCounter(m_counters, name, value); }
    void setCounterClamped(const std::string& name, int value) { ::setCounterClamped(m_counters, name, value); }
    void raiseCounter(const std::string& name, int value) { ::raiseCounter(m_counters, name, value); }
    void addToCounter(const std::string& name, int amount) { ::addToCounter(m_counters, name, amount); }
    void storeObject(const std::string& name, engine::CCObject* object) { ::storeObject(m_counters, name, object); }
    bool storeObjectForIntKey(int key, engine::CCObject* object) { return ::storeObjectForIntKey(m_counters, key, object); }

private:
    engine::CCDictionary* m_counters = nullptr;  // retained
};
