#include "Classes/map/field/MapLogs.h"

#include <algorithm>
#include <climits>

HarvestLogList* HarvestLogList::shared()
{
    static HarvestLogList* list = new HarvestLogList();
    return list;
}

HarvestLog* HarvestLogList::find(int pointId) const
{
    for (unsigned i = 0; i < count(); ++i)
        if (objectAtIndex(i)->getHarvestPointId() == pointId) return objectAtIndex(i);
    return nullptr;
}

int HarvestLogList::countFor(int pointId) const
{
    const HarvestLog* log = find(pointId);
    return log ? log->getCount() : 0;
}

HarvestLog* HarvestLogList::addHarvest(int pointId)
{
    HarvestLog* log = find(pointId);
    if (!log) {
        log = new HarvestLog();
        log->setHarvestPointId(pointId);
        addObject(log);
        log->release();
    }
    if (log->getCount() < INT_MAX) log->setCount(log->getCount() + 1);
    return log;
}

EncountLogList* EncountLogList::shared()
{
    static EncountLogList* list = new EncountLogList();
    return list;
}

EncountLog* EncountLogList::addEncount(int encountId, int monsterGroupId)
{
    for (unsigned i = 0; i < count(); ++i) {
        EncountLog* log = objectAtIndex(i);
        if (log->getEncountId() == encountId && log->getMonsterGroupId() == monsterGroupId) {
            if (log->getCount() < INT_MAX) log->setCount(log->getCount() + 1);
            return log;
        }
    }
    auto* log = new EncountLog();
    log->setEncountId(encountId);
    log->setMonsterGroupId(monsterGroupId);
    log->setCount(1);
    addObject(log);
    log->release();
    return log;
}

int EncountLogList::countFor(int encountId, int monsterGroupId) const
{
    for (unsigned i = 0; i < count(); ++i) {
        const EncountLog* log = objectAtIndex(i);
        if (log->getEncountId() == encountId && log->getMonsterGroupId() == monsterGroupId) return log->getCount();
    }
    return 0;
}

HarvestPointLog* HarvestPointLog::create(int entriesSoFar, long long elapsedMilliseconds)
{
    auto* log = new HarvestPointLog();
    log->m_order = entriesSoFar < INT_MAX ? entriesSoFar + 1 : INT_MAX;
    log->m_elapsedSeconds = static_cast<int>(std::clamp<long long>(elapsedMilliseconds / 1000, INT_MIN, INT_MAX));
    log->autorelease();
    return log;
}
