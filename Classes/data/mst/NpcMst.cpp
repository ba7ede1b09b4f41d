#include "Classes/data/mst/NpcMst.h"

#include "Classes/util/text/ConvertHelpers.h"

void NpcMst::setIdList(const std::string& text)
{
    idList = tokenizeToInts(text, ":");
}
