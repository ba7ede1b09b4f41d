#include "Classes/event/EventSetMstList.h"

#include "Classes/net/ServerTimeInfo.h"

EventSetMst* EventSetMst::create()
{
    auto* record = new EventSetMst();
    record->autorelease();
    return record;
}

bool EventSetMst::isRunning() const
{
    const std::int64_t now = getServerTime();
    return m_startTime <= now && now < m_endTime;
}

std::int64_t EventSetMst::getRemainingSeconds() const
{
    return m_endTime - getServerTime();
}

EventSetMstList* EventSetMstList::shared()
{
    static EventSetMstList* list = new EventSetMstList();
    return list;
}

void EventSetMstList::addEvent(EventSetMst* record)
{
    if (record != nullptr) addToGroup(record->getEventKey(), record);
}

EventSetMst* EventSetMstList::findActive(const std::string& eventKey) const
{
    GenericArray<EventSetMst*>* group = objectForKey(eventKey);
    if (group == nullptr) return nullptr;
    for (unsigned int i = 0; i < group->count(); ++i) {
        EventSetMst* record = group->objectAtIndex(i);
        if (record->isRunning()) return record;
    }
    return nullptr;
}
