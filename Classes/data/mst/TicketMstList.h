#pragma once
// The tickets of "F_TICKET_MST", read row by row when asked for, grouped by ticket group.

#include "Classes/data/SeekableMstGroupedList.h"
#include "Classes/data/mst/TicketMst.h"

class TicketMstList : public SeekableMstGroupedList<TicketMst> {
public:
    static TicketMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    // "zJ1A6HXm" id, "2dfixko3" first number, "zF6QIY2r" group, "Qy5EvcK1" second number,
    // "X1IuZnj2" the target list.
    void setupObject(TicketMst* ticket, const picojson::object& row) override;

    // The group's tickets that serve the target, in file order; empty for an unknown group.
    // Autoreleased.
    GenericArray<TicketMst*>* getTickets(int target, int group);

private:
    TicketMstList();
};
