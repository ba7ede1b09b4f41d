#pragma once
// What the play records of missions, events and battles share: a counter table by counter name
// (upper-case names such as "MAX_DAMAGE_TURN") that trophies and event results read, with the
// counter operations over it.

#include "Classes/util/PlayRecordCounters.h"
#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCDictionary;
}

class PlayRecordInfo : public engine::CCObject {
public:
    // Creates the empty counter table (a table held before is released).
    virtual bool init();
    ~PlayRecordInfo() override;

    engine::CCDictionary* getCounterTable() const { return m_counters; }

    int getCounter(const std::string& name) const { return ::getCounter(m_counters, name); }
    void setCounter(const std::string& name, int value) { ::setCounter(m_counters, name, value); }
    void setCounterClamped(const std::string& name, int value) { ::setCounterClamped(m_counters, name, value); }
    void raiseCounter(const std::string& name, int value) { ::raiseCounter(m_counters, name, value); }
    void addToCounter(const std::string& name, int amount) { ::addToCounter(m_counters, name, amount); }
    void storeObject(const std::string& name, engine::CCObject* object) { ::storeObject(m_counters, name, object); }
    bool storeObjectForIntKey(int key, engine::CCObject* object) { return ::storeObjectForIntKey(m_counters, key, object); }

protected:
    // Puts a new, empty, retained table in the slot, releasing the one it held.
    static void renewTable(engine::CCDictionary*& slot);
    static void releaseTable(engine::CCDictionary*& slot);

    // Two-phase creation shared by the records: allocate, init, autorelease; null on failure.
    template <class Record>
    static Record* createRecord()
    {
        Record* record = new Record();
        if (!record->init()) {
            record->release();
            return nullptr;
        }
        record->autorelease();
        return record;
    }

private:
    engine::CCDictionary* m_counters = nullptr;  // retained
};
