#pragma once
// What happened on the map during the current mission or town visit: harvest points used,
// random encounters fought (per encounter and monster group), and the harvests of the mission
// challenge log. Process-wide lists, saved with the suspend records; main thread only.

#include "Classes/data/GenericArray.h"
#include "engine/CCObject.h"

class HarvestLog : public engine::CCObject {
public:
    virtual int getHarvestPointId() const { return m_harvestPointId; }
    virtual void setHarvestPointId(int id) { m_harvestPointId = id; }
    virtual int getCount() const { return m_count; }
    virtual void setCount(int count) { m_count = count; }

private:
    int m_harvestPointId = 0;
    int m_count = 0;
};

// A harvest point is offered only while it has no log.
class HarvestLogList : public GenericArray<HarvestLog*> {
public:
    static HarvestLogList* shared();
    // The first log of the point; null when none.
    HarvestLog* find(int pointId) const;
    // The point's count; 0 without a log.
    int countFor(int pointId) const;
    // The point's log (appended with count 0 when missing), its count raised by one.
    HarvestLog* addHarvest(int pointId);
    void clear() { removeAllObjects(); }

private:
    HarvestLogList() { init(); }
};

class EncountLog : public engine::CCObject {
public:
    virtual int getEncountId() const { return m_encountId; }
    virtual void setEncountId(int id) { m_encountId = id; }
    virtual int getMonsterGroupId() const { return m_monsterGroupId; }
    virtual void setMonsterGroupId(int id) { m_monsterGroupId = id; }
    virtual int getCount() const { return m_count; }
    virtual void setCount(int count) { m_count = count; }

private:
    int m_encountId = 0;
    int m_monsterGroupId = 0;
    int m_count = 0;
};

// The random encounter picks its battle by these counts.
class EncountLogList : public GenericArray<EncountLog*> {
public:
    static EncountLogList* shared();
    // The log of the pair gains one; a pair not logged yet is appended with count 1.
    EncountLog* addEncount(int encountId, int monsterGroupId);
    // The pair's count; 0 when not logged.
    int countFor(int encountId, int monsterGroupId) const;
    void clear() { removeAllObjects(); }

private:
    EncountLogList() { init(); }
};

// One harvest of the mission challenge log: its 1-based number in that log and the mission
// time in whole seconds at the harvest.
class HarvestPointLog : public engine::CCObject {
public:
    // The entry that follows `entriesSoFar` entries, at `elapsedMilliseconds` of mission time
    // (whole seconds, computed wide so a server number cannot overflow).
    static HarvestPointLog* create(int entriesSoFar, long long elapsedMilliseconds);

    virtual int getOrder() const { return m_order; }
    virtual void setOrder(int order) { m_order = order; }
    virtual int getElapsedSeconds() const { return m_elapsedSeconds; }
    virtual void setElapsedSeconds(int seconds) { m_elapsedSeconds = seconds; }

private:
    int m_order = 0;
    int m_elapsedSeconds = 0;
};
