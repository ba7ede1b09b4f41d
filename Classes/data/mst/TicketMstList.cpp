#include "Classes/data/mst/TicketMstList.h"

#include "Classes/util/text/JsonMapString.h"

TicketMstList::TicketMstList() : SeekableMstGroupedList("zJ1A6HXm", "zF6QIY2r") {}

TicketMstList* TicketMstList::shared()
{
    static TicketMstList* list = new TicketMstList();
    return list;
}

const char* TicketMstList::getMstKey()
{
    return "F_TICKET_MST";
}

const char* TicketMstList::getFileName()
{
    return "95KFiNTM";
}

const char* TicketMstList::getDecodeKey()
{
    return "F_TICKET_MST";
}

void TicketMstList::setupObject(TicketMst* ticket, const picojson::object& row)
{
    ticket->setId(getJsonMapInt(nullptr, "zJ1A6HXm", row));
    ticket->setFirstNumber(getJsonMapInt(nullptr, "2dfixko3", row));
    ticket->setGroup(getJsonMapInt(nullptr, "zF6QIY2r", row));
    ticket->setSecondNumber(getJsonMapInt(nullptr, "Qy5EvcK1", row));
    ticket->setTargets(getJsonMapString(nullptr, "X1IuZnj2", row));
}

GenericArray<TicketMst*>* TicketMstList::getTickets(int target, int group)
{
    if (!hasGroup(group)) return GenericArray<TicketMst*>::create();
    GenericArray<TicketMst*>* tickets = getObjects(getGroupIds(group));
    for (unsigned int i = tickets->count(); i-- > 0;) {
        if (!tickets->objectAtIndex(i)->isTargetOf(target)) tickets->removeObjectAtIndex(i);
    }
    return tickets;
}
