#include "Classes/data/mst/TicketMst.h"

#include "Classes/util/text/ConvertHelpers.h"

#include <algorithm>

void TicketMst::setTargets(const std::string& text)
{
    targets = tokenizeToInts(text, ",");
}

bool TicketMst::isTargetOf(int targetId) const
{
    return targets.empty() || std::find(targets.begin(), targets.end(), targetId) != targets.end();
}
