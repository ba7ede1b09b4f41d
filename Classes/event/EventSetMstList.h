#pragma once
// Event-set records (campaigns the server switches on for a period) in the least form the
// dungeon screens read: the event key a record is grouped under, its parameter text, its
// weekday and its period in server time. Records come from the events' answer part or straight
// from tests. Main thread only.

#include "Classes/data/GenericArray.h"
#include "Classes/data/MstDataDictionary.h"
#include "engine/CCObject.h"

#include <cstdint>
#include <string>

class EventSetMst : public engine::CCObject {
public:
    // Autoreleased, all fields 0 or empty.
    static EventSetMst* create();

    virtual const std::string& getEventKey() const { return m_eventKey; }
    virtual void setEventKey(const std::string& key) { m_eventKey = key; }
    // For "ACTION_P_REDUCTION": the reduction rule ids, separated by ",".
    virtual const std::string& getParamText() const { return m_paramText; }
    virtual void setParamText(const std::string& text) { m_paramText = text; }
    // 0 Sunday .. 6 Saturday; -1 and 7 every day.
    virtual int getWeekday() const { return m_weekday; }
    virtual void setWeekday(int weekday) { m_weekday = weekday; }
    virtual std::int64_t getStartTime() const { return m_startTime; }
    virtual void setStartTime(std::int64_t time) { m_startTime = time; }
    virtual std::int64_t getEndTime() const { return m_endTime; }
    virtual void setEndTime(std::int64_t time) { m_endTime = time; }

    // start <= server time < end.
    bool isRunning() const;
    // End time minus server time; negative once passed.
    std::int64_t getRemainingSeconds() const;

private:
    EventSetMst() = default;

    std::string m_eventKey;
    std::string m_paramText;
    int m_weekday = 0;
    std::int64_t m_startTime = 0;
    std::int64_t m_endTime = 0;
};

// The records grouped by event key, each group in arrival order.
class EventSetMstList : public MstDataDictionary<std::string, GenericArray<EventSetMst*>*> {
public:
    static EventSetMstList* shared();

    // Appends the record to the group of its event key.
    void addEvent(EventSetMst* record);
    // The first record under the key whose period holds the server time; null when none does.
    EventSetMst* findActive(const std::string& eventKey) const;

private:
    EventSetMstList() = default;
};
