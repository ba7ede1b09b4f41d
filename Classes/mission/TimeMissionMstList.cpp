#include "Classes/mission/TimeMissionMstList.h"

TimeMissionMstList* TimeMissionMstList::shared()
{
    static TimeMissionMstList* list = new TimeMissionMstList();
    return list;
}
